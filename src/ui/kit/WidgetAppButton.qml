import QtQuick
import GuestScreen.Kit

// The primary button. `action` may return a PendingAction; taps are ignored until it has finished.
HapticWidget {
    id: button
    property string text
    property bool isEnabled: true
    property var action
    readonly property bool running: runner.running
    implicitWidth: label.implicitWidth + 2 * Sizes.buttonPaddingX
    implicitHeight: Sizes.buttonHeight

    KitLook { id: look; isEnabled: button.isEnabled; text: button.text }
    ActionRunner { id: runner; isEnabled: button.isEnabled }
    onTapped: runner.run(button.action)

    Rectangle {
        anchors.fill: parent
        radius: look.buttonRadius
        color: look.buttonFill
        border.color: look.buttonFill
        border.width: look.outlineWidth
        antialiasing: true
        clip: true
        Behavior on color { ColorAnimation { duration: Motion.buttonChange } }
        Behavior on radius { NumberAnimation { duration: Motion.buttonChange } }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: look.buttonVeilColor
            visible: look.buttonVeil
        }
        Text {
            id: label
            anchors.fill: parent
            anchors.leftMargin: Sizes.buttonPaddingX
            anchors.rightMargin: Sizes.buttonPaddingX
            text: look.upperText
            visible: button.text !== ""
            font: look.buttonFont
            color: look.buttonText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
