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
        anchors.margins: card.isModern ? 10 : 0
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
        x: 10
        y: 10
        width: parent.width - 20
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
        Rectangle { x: Sizes.w(20); y: Sizes.h(20); width: parent.width - Sizes.w(40); height: Sizes.h(1.5); color: promo.lines }
        Rectangle { x: Sizes.w(20); y: Sizes.h(20); width: Sizes.w(1.5); height: parent.height - Sizes.h(40); color: promo.lines }
        Rectangle { x: parent.width - Sizes.w(21.5); y: Sizes.h(20); width: Sizes.w(1.5); height: parent.height - Sizes.h(40); color: promo.lines }
        Rectangle { x: Sizes.w(20); y: parent.height - Sizes.h(20); width: Sizes.w(100); height: Sizes.h(1.5); color: promo.lines }
        Rectangle { x: parent.width - 20 - Sizes.w(100); y: parent.height - 20; width: Sizes.w(100); height: Sizes.h(1.5); color: promo.lines }
    }

    // Modern corner lines around the inset picture.
    Item {
        anchors.fill: parent
        visible: card.isModern
        Rectangle { width: 45; height: 2; color: promo.lines }
        Rectangle { x: parent.width - 45; width: 45; height: 2; color: promo.lines }
        Rectangle { width: 2; height: parent.height; color: promo.lines }
        Rectangle { x: parent.width - 2; width: 2; height: parent.height; color: promo.lines }
        Rectangle { y: parent.height - 1.5; width: 20; height: 1.5; color: promo.lines }
        Rectangle { x: parent.width - 20; y: parent.height - 2; width: 20; height: 2; color: promo.lines }
    }

    // Basic: tags above a left-aligned title.
    Item {
        anchors.fill: parent
        anchors.leftMargin: Sizes.w(20)
        anchors.rightMargin: Sizes.w(20)
        visible: card.isBasic
        Row {
            id: basicTags
            y: Sizes.h(20)
            width: parent.width
            clip: true
            spacing: Sizes.w(5)
            Repeater {
                model: card.isBasic ? promo.tags : []
                delegate: PromoTag {
                    required property string modelData
                    required property int index
                    look: promo
                    text: modelData
                    first: index === 0
                    height: Sizes.h(20)
                    padding: Sizes.w(5)
                    radius: 4
                }
            }
        }
        WidgetPromoName {
            objectName: card.isBasic ? "promoName" : ""
            y: basicTags.y + basicTags.height + Sizes.h(10)
            width: parent.width
            height: Math.max(0, parent.height - y - 20 - (card.isSingle ? 0 : 40))
            name: card.isBasic ? promo.name : ""
        }
    }

    // Classic: tags at the right, the centred title below them.
    Item {
        anchors.fill: parent
        anchors.leftMargin: Sizes.w(20)
        anchors.rightMargin: Sizes.w(20)
        visible: card.isClassic
        Row {
            id: classicTags
            y: Sizes.h(35)
            anchors.right: parent.right
            anchors.rightMargin: 15
            spacing: 5
            Repeater {
                model: card.isClassic ? promo.tags : []
                delegate: PromoTag {
                    required property string modelData
                    required property int index
                    look: promo
                    text: modelData
                    first: index === 0
                    height: 20
                    padding: 5
                }
            }
        }
        WidgetPromoName {
            objectName: card.isClassic ? "promoName" : ""
            x: 25
            y: classicTags.y + classicTags.height + Sizes.h(25)
            width: parent.width - 50
            height: Math.max(0, parent.height - y)
            name: card.isClassic ? promo.name : ""
        }
    }

    // Modern: the centred title on top, the tags one per line below it.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        visible: card.isModern
        WidgetPromoName {
            id: modernName
            objectName: card.isModern ? "promoName" : ""
            x: 35
            y: 20
            width: parent.width - 70
            maxHeight: Math.max(0, parent.height - y - 40)
            height: implicitHeight
            name: card.isModern ? promo.name : ""
        }
        Column {
            y: modernName.y + modernName.height + 10
            width: parent.width
            height: Math.max(0, parent.height - y - 30)
            clip: true
            Repeater {
                model: card.isModern ? promo.tags : []
                delegate: Item {
                    id: line
                    required property string modelData
                    required property int index
                    width: line.parent?.width ?? 0
                    height: 30
                    PromoTag {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, line.width)
                        height: 30
                        look: promo
                        text: line.modelData
                        first: line.index === 0
                        padding: 10
                        topPadding: 6
                        border.width: 2
                    }
                }
            }
        }
    }

    // Declared last, so it is deleted after the items bound to it.
    WidgetPromoState { id: promo }
}
