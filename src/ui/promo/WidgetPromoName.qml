import QtQuick
import GuestScreen.Kit
import GuestScreen.Promo

// A promotion's title at the largest size that fits, with rounded highlights behind its colour runs
// (they may reach a little past the title's box).
Item {
    id: title
    property string name
    // The height it may take; its own by default.
    property real maxHeight: height
    implicitHeight: nameState.contentHeight

    WidgetPromoNameState {
        id: nameState
        name: title.name
        availableWidth: title.width
        availableHeight: title.maxHeight
    }

    Repeater {
        model: nameState.highlights
        delegate: Rectangle {
            required property var modelData
            objectName: "promoNameHighlight"
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: Sizes.highlightRadius
            color: modelData.color
        }
    }

    PromoNameText {
        objectName: "promoNameText"
        anchors.fill: parent
        title: nameState
    }
}
