import QtQuick
import QtQuick.Window
import GuestScreen.Technician
import GuestScreen.Shell

Window {
    id: root
    width: 1024
    height: 768
    color: "black"
    title: "Guest screen"

    WidgetToolsFigma {
        anchors.fill: parent

        PageStack {
            anchors.fill: parent
            navigator: AppShell.navigator
        }

        ToastLayer {
            anchors.fill: parent
            flushbar: AppShell.flushbar
        }
    }

    ProgressOverlay {
        anchors.fill: parent
        indicator: AppShell.progress
    }
}
