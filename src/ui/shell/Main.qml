import QtQuick
import QtQuick.Window
import GuestScreen.Kit
import GuestScreen.Technician
import GuestScreen.Shell

Window {
    id: root
    width: Sizes.windowWidth
    height: Sizes.windowHeight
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
