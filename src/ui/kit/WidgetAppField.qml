pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit

// A one-line text field with an underline that marks focus and errors, and a label above it.
Item {
    id: field
    property string hint
    property string label
    property bool isLabelVisible: false
    property alias text: input.text
    property color dividerColor
    property font textFont: look.buttonFont
    property color textColor: look.cardText
    property font hintFont: look.buttonFont
    property color hintColor: look.dividerColor
    property bool isError: false
    property real dividerPadding: 0
    signal edited(string text)
    implicitWidth: Sizes.fieldWidth
    implicitHeight: column.implicitHeight

    function focusInput() { input.forceActiveFocus() }

    KitLook {
        id: look
        isError: field.isError
        hasFocus: input.activeFocus
        isEmpty: input.text === ""
        color: field.dividerColor
        text: field.hint
    }

    Column {
        id: column
        width: parent.width
        spacing: Sizes.fieldLabelGap

        Item {
            width: parent.width
            height: Math.max(Sizes.fieldLabelMinHeight, labelText.implicitHeight)
            Text {
                id: labelText
                anchors.right: parent.right
                text: field.label
                font: look.labelFont
                color: look.labelColor
                opacity: field.isLabelVisible && field.label !== "" ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Motion.hintFade } }
            }
        }

        Item {
            width: parent.width
            height: Math.max(input.implicitHeight, placeholder.visible ? placeholder.implicitHeight : 0)

            TextInput {
                id: input
                objectName: "fieldInput"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                font: field.textFont
                color: field.textColor
                selectionColor: look.dividerColor
                clip: true
                cursorDelegate: Rectangle {
                    objectName: "fieldCursor"
                    width: Sizes.cursorWidth
                    color: field.textColor
                    visible: look.cursorShown && input.cursorVisible
                }
                onTextEdited: field.edited(text)
            }
            Text {
                id: placeholder
                anchors.fill: parent
                visible: input.text === ""
                text: look.upperText
                font: field.hintFont
                color: field.hintColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
        }

        WidgetAppDivider {
            objectName: "fieldUnderline"
            width: parent.width
            margin: field.dividerPadding
            thickness: 1
            color: look.underline
        }
    }
}
