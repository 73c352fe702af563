import QtQuick

// A plus or minus button that reports being held.
Rectangle {
    id: button
    property string text
    readonly property alias pressed: area.pressed
    width: 36
    height: 36
    radius: 4
    color: area.pressed ? "#8e0000" : "transparent"
    border.width: 1
    border.color: "white"

    Text { anchors.centerIn: parent; text: button.text; color: "white"; font.pixelSize: 20 }
    MouseArea { id: area; anchors.fill: parent }
}
