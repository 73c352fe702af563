pragma ComponentBehavior: Bound
import QtQuick
import GuestScreen.Kit
import GuestScreen.Home

// The anonymous guest's panel: greeting and loyalty text, and the loyalty QR code beside them.
Rectangle {
    id: anonym
    visible: anonymState.shown
    // Taller only when large text needs it, so no line is cut.
    implicitHeight: Math.max(Sizes.anonymMinHeight, texts.implicitHeight + 2 * Sizes.marginY)
    radius: Sizes.panelRadius
    color: anonymState.cardColor

    WidgetAnonymState { id: anonymState }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Sizes.marginX
        anchors.rightMargin: Sizes.marginX
        anchors.topMargin: Sizes.marginY
        anchors.bottomMargin: Sizes.marginY

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: qr.left
            anchors.rightMargin: qr.width > 0 ? Sizes.marginX : 0
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(implicitHeight, content.height)
            spacing: greeting.visible && loyalty.visible ? Sizes.marginY : 0
            clip: true

            Text {
                id: greeting
                objectName: "anonymGreeting"
                width: parent.width
                visible: text !== ""
                text: anonymState.greeting
                color: anonymState.textColor
                font: anonymState.greetingFont
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Text {
                id: loyalty
                objectName: "anonymLoyaltyText"
                width: parent.width
                visible: text !== ""
                text: anonymState.loyaltyRichText
                textFormat: Text.StyledText
                color: anonymState.textColor
                font: anonymState.bodyFont
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
            }
        }

        // A new code for new data: the barcode is drawn once.
        Item {
            id: qr
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: anonymState.qrData !== "" ? Sizes.qrSize : 0
            height: width
            Repeater {
                model: anonymState.qrData !== "" ? [anonymState.qrData] : []
                delegate: WidgetBarcode {
                    required property string modelData
                    objectName: "anonymQr"
                    data: modelData
                    codeType: "qr"
                    size: qr.width
                    width: qr.width
                    height: qr.width
                }
            }
        }
    }
}
