pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit
import GuestScreen.Technician

// The settings-PIN card: the title, four digit cells over a hidden digits-only field, the wrong-code
// text and the button.
Item {
    id: view
    objectName: "dialogSettingsPin"
    required property DialogSettingsPinState pinState
    implicitWidth: Math.max(350, Sizes.f(420))
    implicitHeight: column.implicitHeight + 60

    KitLook { id: look }

    function applyEdit() {
        view.pinState.edit(input.text, input.cursorPosition)
        input.text = view.pinState.code
        input.cursorPosition = view.pinState.cursor
    }
    function refocus() {
        input.focus = false
        input.forceActiveFocus()
    }

    Connections {
        target: view.pinState
        function onRefocusRequested() { view.refocus() }
    }

    Column {
        id: column
        x: 30
        y: 30
        width: view.width - 60

        Text {
            objectName: "settingsPinTitle"
            width: parent.width
            text: view.pinState.title
            font: look.titleFont
            color: look.cardText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
        }
        Item { width: 1; height: 20 }
        Item {
            id: codeArea
            objectName: "settingsPinCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: codeColumn.implicitHeight

            // Fully transparent: the cells show what it holds, and it brings up the keyboard.
            TextInput {
                id: input
                objectName: "code_input"
                width: 150
                height: codeArea.height
                opacity: 0
                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                selectByMouse: false
                onTextEdited: view.applyEdit()
                onCursorPositionChanged: view.pinState.moveCursor(text, cursorPosition)
                Component.onCompleted: forceActiveFocus()
            }

            Column {
                id: codeColumn
                width: parent.width
                Text {
                    objectName: "settingsPinError"
                    width: parent.width
                    height: Math.max(implicitHeight, look.messageFont.pixelSize)
                    text: view.pinState.errorText
                    font: look.messageFont
                    color: look.errorLabel
                    horizontalAlignment: Text.AlignRight
                }
                Row {
                    spacing: 10
                    Repeater {
                        model: view.pinState.cells
                        delegate: Text {
                            required property string modelData
                            objectName: "settingsPinCell"
                            width: 30
                            text: modelData
                            font: look.titleFont
                            color: look.cardText
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                Item { width: 1; height: 20 }
                Row {
                    spacing: 10
                    Repeater {
                        model: view.pinState.underlineColors
                        delegate: Rectangle {
                            required property color modelData
                            width: 30
                            height: 1
                            color: modelData
                        }
                    }
                }
            }

            TapHandler {
                onTapped: view.pinState.tapCode()
            }
        }
        Item { width: 1; height: 40 }
        WidgetAppButton {
            objectName: "settingsPinButton"
            width: parent.width
            height: 60
            text: view.pinState.buttonText
            action: () => view.pinState.accept()
        }
    }
}
