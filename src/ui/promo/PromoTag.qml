import QtQuick
import GuestScreen

// One tag of a promotion card, in the card's colours; the first tag is accented.
Rectangle {
    id: tag
    required property WidgetPromoState look
    property string text
    property bool first
    property real padding
    property real topPadding: 0
    implicitWidth: label.implicitWidth + 2 * padding
    color: first ? look.firstTagFill : look.tagFill
    border.color: first ? look.firstTagBorder : look.tagBorder

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: tag.padding
        anchors.rightMargin: tag.padding
        anchors.topMargin: tag.topPadding
        text: tag.text
        font: tag.look.tagFont
        color: tag.first ? tag.look.firstTagText : tag.look.tagText
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
