import QtQuick
import GuestScreen.Kit

// The outlined button; like the primary one it ignores taps while its action runs.
HapticWidget {
    id: button
    property string text
    property color borderColor: look.secondaryBorder
    property color textColor: look.secondaryText
    property var action
    readonly property bool running: runner.running
    implicitWidth: label.implicitWidth + 2 * Sizes.buttonPaddingX
    implicitHeight: Sizes.buttonHeight

    KitLook { id: look; text: button.text }
    ActionRunner { id: runner }
    onTapped: runner.run(button.action)

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: look.buttonRadius
        color: "transparent"
        border.color: button.borderColor
        border.width: 1
        antialiasing: true

        Text {
            id: label
            anchors.centerIn: parent
            width: parent.width - 2 * Sizes.buttonPaddingX
            height: parent.height - 2 * frame.border.width
            text: look.upperText
            font: look.buttonFont
            color: button.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
