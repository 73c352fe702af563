import QtQuick
import GuestScreen.Kit
import GuestScreen.Order

// One loyalty box: its label at the top left and its value (the child) at the bottom right.
Rectangle {
    id: box
    required property WidgetOrderState panel
    property string label
    property color boxColor
    property color textColor
    default property alias value: valueSlot.data
    radius: Sizes.panelRadius
    color: boxColor

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Sizes.loyaltyPadding
        text: box.label
        font: box.panel.boxLabelFont
        color: box.textColor
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        id: valueSlot
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Sizes.loyaltyPadding
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        width: implicitWidth
        height: implicitHeight
        // A value wider than the box shrinks rather than running out of it.
        transformOrigin: Item.BottomRight
        scale: implicitWidth > 0 ? Math.min(1, (box.width - 2 * Sizes.loyaltyPadding) / implicitWidth) : 1
    }
}
