import QtQuick
import GuestScreen.Kit

// The modal overlay shown while a request runs: the design's tone with the designed progress
// indicator; swallows input and turns Back/Escape into a cancel.
Rectangle {
    id: overlay
    objectName: "progressOverlay"
    required property ToolsProgressIndicator indicator
    color: look.progressBarrier
    visible: opacity > 0
    opacity: indicator.overlayVisible ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: Motion.overlayFade } }

    focus: indicator.overlayVisible
    Keys.onEscapePressed: indicator.userCancel()
    Keys.onBackPressed: indicator.userCancel()

    KitLook { id: look }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    WidgetAppProgressIndicator {
        anchors.centerIn: parent
        visible: overlay.visible
    }
}
