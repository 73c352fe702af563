import QtQuick
import GuestScreen.Kit
import GuestScreen.Dialogs

// The connect dialog's card: title, message, the code field and the button.
Item {
    id: view
    objectName: "dialogConnect"
    required property DialogConnectState connectState
    implicitWidth: Sizes.cardWidth // at least 350
    implicitHeight: column.implicitHeight + 2 * Sizes.cardPadding

    KitLook { id: look }

    Column {
        id: column
        x: Sizes.cardPadding
        y: Sizes.cardPadding
        width: view.width - 2 * Sizes.cardPadding
        spacing: 0

        Text {
            objectName: "connectTitle"
            x: Sizes.cardTitleInset
            width: parent.width - 2 * Sizes.cardTitleInset
            text: view.connectState.title
            font: look.titleFont
            color: look.cardText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
        }
        Item { width: 1; height: Sizes.cardGap }
        Text {
            width: parent.width
            text: view.connectState.message
            font: look.messageFont
            color: look.cardText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: Sizes.cardSectionGap }
        WidgetAppField {
            id: field
            objectName: "connectCode"
            width: parent.width
            hint: view.connectState.hint
            isError: view.connectState.codeError
            text: view.connectState.code
            textFont: look.titleFont
            hintFont: look.titleFont
            onEdited: (text) => { view.connectState.code = text }
            Component.onCompleted: focusInput()
        }
        Item { width: 1; height: Sizes.cardFieldErrorGap }
        Text {
            objectName: "connectCodeError"
            width: parent.width
            height: Math.max(implicitHeight, 1)
            text: view.connectState.codeError ? view.connectState.errorText : ""
            font: look.messageFont
            color: look.errorLabel
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: Sizes.cardFieldButtonGap }
        WidgetAppButton {
            objectName: "connectButton"
            width: parent.width
            height: Sizes.buttonHeight
            text: view.connectState.buttonText
            isEnabled: view.connectState.buttonEnabled
            action: () => view.connectState.accept()
        }
    }
}
