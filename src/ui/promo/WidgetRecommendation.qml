import QtQuick
import GuestScreen.Kit
import GuestScreen.Promo

// A recommended dish: its photo (or the stand-in), its name at the carousel's shared size, and its weight
// and price, on a background that may continue the photo's own.
Item {
    id: card
    property alias recommendationIndex: dish.recommendationIndex
    property alias isSingle: dish.isSingle
    property alias sizeGroup: dish.sizeGroup
    // The colour around the card, which its rounded corners show.
    property color maskColor
    // The width its photo is decoded at, shared with the carousel's loading ahead.
    property real pictureWidth: width

    WidgetRecommendationState {
        id: dish
        cardWidth: card.width
    }

    Rectangle {
        objectName: "recommendationBackground"
        anchors.fill: parent
        color: dish.background
    }

    Item {
        id: photoArea
        width: parent.width
        height: dish.photoHeight
        clip: true

        Image {
            id: photo
            objectName: "recommendationPhoto"
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height
            width: dish.photoFillsWidth || implicitHeight <= 0 ? parent.width : Math.min(parent.width, height * implicitWidth / implicitHeight)
            visible: !dish.placeholderShown
            source: dish.photoSource
            sourceSize.width: card.pictureWidth
            fillMode: dish.photoFillsWidth ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            onStatusChanged: if (status === Image.Error) dish.photoFailed()
        }
        WidgetShimmerPlaceholder {
            anchors.fill: parent
            visible: !dish.placeholderShown && photo.status === Image.Loading
        }
        WidgetDishPlaceholder {
            objectName: "recommendationPlaceholder"
            anchors.fill: parent
            visible: dish.placeholderShown
        }
    }

    Text {
        id: name
        objectName: "recommendationName"
        x: dish.padding
        y: photoArea.height + dish.padding
        width: parent.width - 2 * dish.padding
        // No height of its own: the name's size was fitted to two lines in the room above the row, and a
        // height would cut the second line for the few pixels the text adds below its last line.
        text: dish.name
        font: dish.nameFont
        color: dish.nameColor
        // Lines a fixed multiple of the size apart, as the name's size was fitted.
        lineHeightMode: Text.FixedHeight
        lineHeight: dish.nameFont.pixelSize * dish.lineHeight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: row
        x: dish.padding
        y: parent.height - dish.padding - dish.bottomGap - height
        width: parent.width - 2 * dish.padding
        height: Math.max(weight.implicitHeight, price.implicitHeight)

        Text {
            id: weight
            objectName: "recommendationWeight"
            width: Math.min(implicitWidth, row.width / 2)
            visible: text !== ""
            text: dish.weight
            font: dish.rowFont
            color: dish.weightColor
            lineHeightMode: Text.FixedHeight
            lineHeight: dish.rowFont.pixelSize * dish.lineHeight
            elide: Text.ElideRight
        }
        Row {
            anchors.right: parent.right
            width: Math.min(implicitWidth, row.width - (weight.visible ? weight.width + Sizes.recommendationPriceGap : 0))
            clip: true
            Text {
                id: price
                objectName: "recommendationPrice"
                text: dish.price
                font: dish.rowFont
                color: dish.priceColor
                lineHeightMode: Text.FixedHeight
                lineHeight: dish.rowFont.pixelSize * dish.lineHeight
            }
            Text {
                text: dish.currency
                font: dish.rowFont
                color: dish.currencyColor
                lineHeightMode: Text.FixedHeight
                lineHeight: dish.rowFont.pixelSize * dish.lineHeight
            }
        }
    }

    RoundedCorners {
        anchors.fill: parent
        radius: dish.radius
        color: card.maskColor
    }
}
