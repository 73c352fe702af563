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
    implicitWidth: Math.max(Sizes.cardMinWidth, Sizes.cardWidth)
    implicitHeight: column.implicitHeight + 2 * Sizes.cardPadding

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
        x: Sizes.cardPadding
        y: Sizes.cardPadding
        width: view.width - 2 * Sizes.cardPadding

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
        Item { width: 1; height: TechnicianSizes.pinTitleGap }
        Item {
            id: codeArea
            objectName: "settingsPinCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: TechnicianSizes.pinCodeWidth
            height: codeColumn.implicitHeight

            // Fully transparent: the cells show what it holds, and it brings up the keyboard.
            TextInput {
                id: input
                objectName: "code_input"
                width: TechnicianSizes.pinCodeWidth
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
                    spacing: TechnicianSizes.pinCellGap
                    Repeater {
                        model: view.pinState.cells
                        delegate: Text {
                            required property string modelData
                            objectName: "settingsPinCell"
                            width: TechnicianSizes.pinCellWidth
                            text: modelData
                            font: look.titleFont
                            color: look.cardText
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
                Item { width: 1; height: TechnicianSizes.pinUnderlineGap }
                Row {
                    spacing: TechnicianSizes.pinCellGap
                    Repeater {
                        model: view.pinState.underlineColors
                        delegate: Rectangle {
                            required property color modelData
                            width: TechnicianSizes.pinCellWidth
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
        Item { width: 1; height: TechnicianSizes.pinButtonGap }
        WidgetAppButton {
            objectName: "settingsPinButton"
            width: parent.width
            height: TechnicianSizes.pinButtonHeight
            text: view.pinState.buttonText
            action: () => view.pinState.accept()
        }
    }
}
