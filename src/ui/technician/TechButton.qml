import QtQuick

// The technician screens' button: red, or outlined white, with a plain sans-serif label.
Rectangle {
    id: button
    property string text
    property bool outlined: false
    signal clicked()
    implicitWidth: label.implicitWidth + 2 * TechnicianSizes.buttonPaddingX
    implicitHeight: TechnicianSizes.controlHeight
    radius: TechnicianSizes.controlRadius
    color: outlined ? "transparent" : "#d32f2f"
    border.width: outlined ? 1 : 0
    border.color: "white"

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: "white"
        font.pixelSize: TechnicianSizes.textSize
    }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
