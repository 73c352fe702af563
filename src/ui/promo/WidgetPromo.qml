pragma ComponentBehavior: Bound
import QtQuick
import GuestScreen.Kit
import GuestScreen.Promo

// A promotion's card in the look of the design type: its picture under a tone, its tags and its title.
Item {
    id: card
    property alias promotionIndex: promo.promotionIndex
    // The only promotion of the carousel: the basic card keeps no room below its title.
    property bool isSingle
    // The width its picture is decoded at, shared with the carousel's loading ahead.
    property real pictureWidth: width
    readonly property bool isBasic: promo.variant === WidgetPromoState.Basic
    readonly property bool isClassic: promo.variant === WidgetPromoState.Classic
    readonly property bool isModern: promo.variant === WidgetPromoState.Modern
    clip: true
    Accessible.name: promo.name

    Rectangle {
        anchors.fill: parent
        color: promo.backdrop
    }

    Item {
        id: picture
        anchors.fill: parent
        anchors.margins: card.isModern ? Sizes.modernInset : 0
        clip: true

        Image {
            id: image
            objectName: "promoImage"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : parent.height
            source: promo.imageSource
            sourceSize.width: card.pictureWidth
            onStatusChanged: if (status === Image.Error) promo.imageFailed()
        }
        WidgetShimmerPlaceholder {
            anchors.fill: parent
            visible: image.status === Image.Loading
        }
        WidgetPromoStub {
            objectName: "promoStub"
            anchors.fill: parent
            visible: promo.imageUrl === "" || image.status === Image.Error
        }
    }

    WidgetPromoImageToneClassic {
        anchors.fill: parent
        visible: card.isClassic
        fillColor: promo.toneFill
        gradientColor: promo.toneGradient
    }
    Rectangle {
        x: Sizes.modernInset
        y: Sizes.modernInset
        width: parent.width - 2 * Sizes.modernInset
        height: parent.height * 63 / 110
        visible: card.isModern
        gradient: Gradient {
            GradientStop { position: 0; color: "black" }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // Classic frame, open at the bottom for the page indicator.
    Item {
        anchors.fill: parent
        visible: card.isClassic
        Rectangle { x: Sizes.marginX; y: Sizes.marginY; width: parent.width - 2 * Sizes.marginX; height: Sizes.frameLineHeight; color: promo.lines }
        Rectangle { x: Sizes.marginX; y: Sizes.marginY; width: Sizes.frameLineWidth; height: parent.height - 2 * Sizes.marginY; color: promo.lines }
        Rectangle { x: parent.width - Sizes.frameRightLineInset; y: Sizes.marginY; width: Sizes.frameLineWidth; height: parent.height - 2 * Sizes.marginY; color: promo.lines }
        Rectangle { x: Sizes.marginX; y: parent.height - Sizes.marginY; width: Sizes.frameFootWidth; height: Sizes.frameLineHeight; color: promo.lines }
        Rectangle { x: parent.width - Sizes.frameFootInset - Sizes.frameFootWidth; y: parent.height - Sizes.frameFootInset; width: Sizes.frameFootWidth; height: Sizes.frameLineHeight; color: promo.lines }
    }

    // Modern corner lines around the inset picture.
    Item {
        anchors.fill: parent
        visible: card.isModern
        Rectangle { width: Sizes.modernCornerLength; height: Sizes.modernCornerLine; color: promo.lines }
        Rectangle { x: parent.width - Sizes.modernCornerLength; width: Sizes.modernCornerLength; height: Sizes.modernCornerLine; color: promo.lines }
        Rectangle { width: Sizes.modernCornerLine; height: parent.height; color: promo.lines }
        Rectangle { x: parent.width - Sizes.modernCornerLine; width: Sizes.modernCornerLine; height: parent.height; color: promo.lines }
        Rectangle { y: parent.height - Sizes.modernFootLine; width: Sizes.modernFootLength; height: Sizes.modernFootLine; color: promo.lines }
        Rectangle { x: parent.width - Sizes.modernFootLength; y: parent.height - Sizes.modernCornerLine; width: Sizes.modernFootLength; height: Sizes.modernCornerLine; color: promo.lines }
    }

    // Basic: tags above a left-aligned title.
    Item {
        anchors.fill: parent
        anchors.leftMargin: Sizes.marginX
        anchors.rightMargin: Sizes.marginX
        visible: card.isBasic
        Row {
            id: basicTags
            y: Sizes.marginY
            width: parent.width
            clip: true
            spacing: Sizes.tagGapX
            Repeater {
                model: card.isBasic ? promo.tags : []
                delegate: PromoTag {
                    required property string modelData
                    required property int index
                    look: promo
                    text: modelData
                    first: index === 0
                    height: Sizes.tagHeight
                    padding: Sizes.tagPaddingX
                    radius: Sizes.tagRadius
                }
            }
        }
        WidgetPromoName {
            objectName: card.isBasic ? "promoName" : ""
            y: basicTags.y + basicTags.height + Sizes.gapY
            width: parent.width
            height: Math.max(0, parent.height - y - Sizes.basicNameBottom - (card.isSingle ? 0 : Sizes.basicIndicatorRoom))
            name: card.isBasic ? promo.name : ""
        }
    }

    // Classic: tags at the right, the centred title below them.
    Item {
        anchors.fill: parent
        anchors.leftMargin: Sizes.marginX
        anchors.rightMargin: Sizes.marginX
        visible: card.isClassic
        Row {
            id: classicTags
            y: Sizes.classicTagsTop
            anchors.right: parent.right
            anchors.rightMargin: Sizes.classicTagsRightMargin
            spacing: Sizes.classicTagGap
            Repeater {
                model: card.isClassic ? promo.tags : []
                delegate: PromoTag {
                    required property string modelData
                    required property int index
                    look: promo
                    text: modelData
                    first: index === 0
                    height: Sizes.classicTagHeight
                    padding: Sizes.classicTagPadding
                }
            }
        }
        WidgetPromoName {
            objectName: card.isClassic ? "promoName" : ""
            x: Sizes.classicNameInset
            y: classicTags.y + classicTags.height + Sizes.classicNameGap
            width: parent.width - 2 * Sizes.classicNameInset
            height: Math.max(0, parent.height - y)
            name: card.isClassic ? promo.name : ""
        }
    }

    // Modern: the centred title on top, the tags one per line below it.
    Item {
        anchors.fill: parent
        anchors.leftMargin: Sizes.modernMargin
        anchors.rightMargin: Sizes.modernMargin
        visible: card.isModern
        WidgetPromoName {
            id: modernName
            objectName: card.isModern ? "promoName" : ""
            x: Sizes.modernNameInset
            y: Sizes.modernNameTop
            width: parent.width - 2 * Sizes.modernNameInset
            maxHeight: Math.max(0, parent.height - y - Sizes.modernNameRoom)
            height: implicitHeight
            name: card.isModern ? promo.name : ""
        }
        Column {
            y: modernName.y + modernName.height + Sizes.modernTagsGap
            width: parent.width
            height: Math.max(0, parent.height - y - Sizes.modernTagsBottom)
            clip: true
            Repeater {
                model: card.isModern ? promo.tags : []
                delegate: Item {
                    id: line
                    required property string modelData
                    required property int index
                    width: line.parent?.width ?? 0
                    height: Sizes.modernTagHeight
                    PromoTag {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, line.width)
                        height: Sizes.modernTagHeight
                        look: promo
                        text: line.modelData
                        first: line.index === 0
                        padding: Sizes.modernTagPadding
                        topPadding: Sizes.modernTagTopPadding
                        border.width: Sizes.modernTagBorder
                    }
                }
            }
        }
    }

    // Declared last, so it is deleted after the items bound to it.
    WidgetPromoState { id: promo }
}
