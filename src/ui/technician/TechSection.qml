import QtQuick

// A titled block of the debug screen: a white title over a faint panel of controls.
Column {
    id: section
    property string title
    default property alias content: panel.data
    spacing: 8

    Text {
        text: section.title
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }
    Rectangle {
        width: section.width
        height: panel.implicitHeight + 24
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
        radius: 6

        Column {
            id: panel
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
        }
    }
}
