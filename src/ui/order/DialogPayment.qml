import QtQuick
import GuestScreen.Kit
import GuestScreen.Order

// Laid over the whole home screen while the terminal takes the payment: a card asking to pay, then
// thanking the guest with the points earned. It has no buttons and takes every tap.
Rectangle {
    id: dialog
    objectName: "dialogPayment"
    anchors.fill: parent
    color: payment.barrierColor

    DialogPaymentState { id: payment }

    MouseArea { anchors.fill: parent }

    Rectangle {
        id: card
        objectName: "paymentCard"
        readonly property real margin: Sizes.paymentPadding
        anchors.centerIn: parent
        width: Math.min(dialog.width - 2 * Sizes.marginX,
                        Math.max(Sizes.paymentMinWidth, payment.contentWidth + 2 * margin))
        height: content.height + 2 * margin
        radius: Sizes.cardRadius
        color: payment.cardColor

        Column {
            id: content
            x: card.margin
            y: card.margin
            width: card.width - 2 * card.margin

            Text {
                objectName: "paymentTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: payment.title
                font: payment.titleFont
                color: payment.textColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Item { width: 1; height: payment.showPoints ? Sizes.paymentPointsTitleGap : Sizes.paymentTitleGap }
            Item {
                width: parent.width
                height: Math.max(Sizes.paymentMessageMinHeight, messageBlock.height)
                Column {
                    id: messageBlock
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "paymentMessage"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: payment.message
                        font: payment.messageFont
                        color: payment.textColor
                        wrapMode: Text.Wrap
                    }
                    Row {
                        objectName: "paymentPoints"
                        visible: payment.showPoints
                        anchors.horizontalCenter: parent.horizontalCenter
                        Text {
                            objectName: "paymentPointsValue"
                            anchors.baseline: word.baseline
                            text: payment.points
                            font: payment.pointsFont
                            lineHeight: 1.1
                            color: payment.accentColor
                        }
                        Text {
                            id: word
                            objectName: "paymentPointsWord"
                            text: payment.pointsSeparator + payment.pointsWord
                            font: payment.messageFont
                            color: payment.textColor
                        }
                    }
                }
            }
            Item { width: 1; height: payment.showPoints ? Sizes.paymentPointsMessageGap : Sizes.paymentMessageGap }
            WidgetAppIcon {
                objectName: "paymentDone"
                visible: payment.paid
                anchors.horizontalCenter: parent.horizontalCenter
                asset: "assets/icons/promo_done.svg"
                iconWidth: Sizes.paymentIconSize
                color: payment.successColor
            }
            Item {
                visible: !payment.paid
                width: parent.width
                height: Sizes.paymentIconSlotHeight
                WidgetAppProgressIndicator { anchors.centerIn: parent }
            }
            Item { width: 1; height: Sizes.paymentBottomGap }
        }
    }
}
