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
    spacing: TechnicianSizes.fieldLabelGap

    Text {
        text: field.label
        color: "#bdbdbd"
        font.pixelSize: TechnicianSizes.labelTextSize
    }
    Rectangle {
        width: field.width
        height: TechnicianSizes.fieldHeight
        color: "transparent"
        border.width: 1
        border.color: input.activeFocus ? "#d32f2f" : "#9e9e9e"
        radius: TechnicianSizes.controlRadius
        clip: true

        TextInput {
            id: input
            objectName: field.objectName + "_input"
            anchors.fill: parent
            anchors.margins: TechnicianSizes.fieldPadding
            color: "white"
            font.pixelSize: TechnicianSizes.textSize
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.inputHints
            onTextEdited: field.edited(text)
        }
    }
}
