import QtQuick
import GuestScreen.Kit
import GuestScreen.Dialogs

// The message dialog's card content: heading, message, main button with its countdown badge and
// the optional secondary button.
Item {
    id: view
    required property WidgetAlertState alert
    implicitWidth: Sizes.cardWidth
    implicitHeight: column.implicitHeight + 2 * Sizes.cardPadding

    KitLook { id: look }

    Column {
        id: column
        x: Sizes.cardPadding
        y: Sizes.cardPadding
        width: view.width - 2 * Sizes.cardPadding

        Item {
            id: heading
            width: parent.width
            readonly property real gap: errorLabel.visible && title.visible ? Sizes.gapY : 0
            height: (errorLabel.visible ? errorLabel.height : 0) + (title.visible ? title.height : 0) + gap

            Text {
                id: errorLabel
                objectName: "alertErrorLabel"
                width: parent.width
                y: look.titleFirst && title.visible ? title.height + heading.gap : 0
                visible: view.alert.isError
                text: view.alert.errorLabel
                font: look.messageFont
                color: look.errorLabel
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                id: title
                objectName: "alertTitle"
                x: Sizes.cardTitleInset
                width: parent.width - 2 * Sizes.cardTitleInset
                y: look.titleFirst || !errorLabel.visible ? 0 : errorLabel.height + heading.gap
                visible: view.alert.title !== ""
                text: view.alert.title
                font: look.titleFont
                color: look.cardText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 8
                elide: Text.ElideRight
            }
        }

        Item { width: 1; height: Sizes.cardGap; visible: view.alert.hasMessage }
        Text {
            objectName: "alertMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(Sizes.alertMessageWidth, parent.width)
            visible: view.alert.hasMessage
            text: view.alert.message
            font: look.messageFont
            color: look.cardText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: Sizes.cardSectionGap }
        WidgetAppButton {
            id: mainButton
            objectName: "alertMainButton"
            width: parent.width
            height: Sizes.buttonHeight
            text: view.alert.buttonText
            action: () => view.alert.pressMain()

            Rectangle {
                objectName: "alertCountdown"
                anchors.right: parent.right
                anchors.rightMargin: Sizes.badgeInsetX
                anchors.verticalCenter: parent.verticalCenter
                visible: view.alert.countdownRunning
                width: badge.implicitWidth + 2 * Sizes.badgePaddingX
                height: badge.implicitHeight + 2 * Sizes.badgePaddingY
                radius: Sizes.badgeRadius
                color: "transparent"
                border.width: 1
                border.color: mainLook.buttonText
                Text {
                    id: badge
                    anchors.centerIn: parent
                    text: view.alert.countdownText
                    font: look.messageFont
                    color: mainLook.buttonText
                }
                KitLook { id: mainLook }
            }
        }

        Item { width: 1; height: Sizes.cardGap; visible: view.alert.hasSecondaryButton }
        Item {
            objectName: "alertSecondaryButton"
            width: parent.width
            height: Sizes.buttonHeight
            visible: view.alert.hasSecondaryButton

            WidgetAppButtonSecondary {
                anchors.fill: parent
                visible: look.secondaryOutlined
                text: view.alert.secondaryButtonText
                action: () => view.alert.pressSecondary()
            }
            WidgetAppButton {
                anchors.fill: parent
                visible: !look.secondaryOutlined
                text: view.alert.secondaryButtonText
                action: () => view.alert.pressSecondary()
            }
        }
    }
}
