import QtQuick

// A plus or minus button that reports being held.
Rectangle {
    id: button
    property string text
    readonly property alias pressed: area.pressed
    width: TechnicianSizes.nudgeButtonSize
    height: TechnicianSizes.nudgeButtonSize
    radius: TechnicianSizes.controlRadius
    color: area.pressed ? "#8e0000" : "transparent"
    border.width: 1
    border.color: "white"

    Text { anchors.centerIn: parent; text: button.text; color: "white"; font.pixelSize: TechnicianSizes.glyphTextSize }
    MouseArea { id: area; anchors.fill: parent }
}
