import QtQuick
import GuestScreen.Promo

// One tag of a promotion card, in the card's colours; the first tag is accented.
Rectangle {
    id: tag
    required property WidgetPromoState look
    property string text
    property bool first
    property real padding
    property real topPadding: 0
    implicitWidth: label.implicitWidth + 2 * padding
    // The card's look goes before its tags when a page is torn down, so each binding outlives it.
    color: (first ? look?.firstTagFill : look?.tagFill) ?? "transparent"
    border.color: (first ? look?.firstTagBorder : look?.tagBorder) ?? "transparent"

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: tag.padding
        anchors.rightMargin: tag.padding
        anchors.topMargin: tag.topPadding
        text: tag.text
        font: tag.look?.tagFont ?? Qt.application.font
        color: (tag.first ? tag.look?.firstTagText : tag.look?.tagText) ?? "transparent"
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
