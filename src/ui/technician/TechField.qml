import QtQuick

// A labelled one-line text field of the technician screens; `edited` follows every change the user makes.
Column {
    id: field
    property string label
    property alias text: input.text
    property bool secret: false
    property int inputHints: Qt.ImhNone
    property alias validator: input.validator
    signal edited(string text)
    spacing: 4

    Text {
        text: field.label
        color: "#bdbdbd"
        font.pixelSize: 13
    }
    Rectangle {
        width: field.width
        height: 36
        color: "transparent"
        border.width: 1
        border.color: input.activeFocus ? "#d32f2f" : "#9e9e9e"
        radius: 4
        clip: true

        TextInput {
            id: input
            objectName: field.objectName + "_input"
            anchors.fill: parent
            anchors.margins: 8
            color: "white"
            font.pixelSize: 16
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.inputHints
            onTextEdited: field.edited(text)
        }
    }
}
