import QtQuick
import QtQuick.Controls

// The modal overlay shown while a request runs; swallows input and turns Back/Escape into a cancel.
Rectangle {
    id: overlay
    objectName: "progressOverlay"
    required property var indicator
    color: indicator.background
    visible: opacity > 0
    opacity: indicator.overlayVisible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    focus: indicator.overlayVisible
    Keys.onEscapePressed: indicator.userCancel()
    Keys.onBackPressed: indicator.userCancel()

    MouseArea { anchors.fill: parent; hoverEnabled: true }

    BusyIndicator {
        anchors.centerIn: parent
        running: overlay.visible
    }
}
