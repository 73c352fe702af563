import QtQuick
import GuestScreen.Kit
import GuestScreen.Order

// One row of the order list: a product or a modifier with its name, quantity and price, or the
// heading of a modifier block with a divider filling the rest of its line. A row also draws the
// divider above a product of a secondary block and the space and divider that end a position, so
// the list holds nothing but rows, each of a few plain items.
Item {
    id: line
    property WidgetOrderState panel
    required property int kind
    required property real indent
    required property bool dividerAbove
    required property real topSpace
    required property string name
    required property string quantity
    required property string price
    required property color priceColor
    required property real spaceBelow
    required property bool dividerBelow

    readonly property bool isHeading: kind === OrderLinesModel.ModifierHeading
    readonly property font rowFont: kind === OrderLinesModel.Product ? panel.nameFont : panel.modifierFont
    readonly property real indentX: Sizes.w(indent)
    readonly property real spacing: Sizes.gapX
    readonly property real rowTop: (dividerAbove ? Sizes.marginY + panel.dividerThickness : 0) + Sizes.h(topSpace)
    // Every price of the order lines up in one column, as wide as the widest of them.
    readonly property real cellSpace: price === "" ? 0 : Math.max(panel.priceColumnWidth, priceText.implicitWidth) + spacing

    height: rowTop + nameText.height + Sizes.h(spaceBelow) + (dividerBelow ? panel.dividerThickness : 0)

    Rectangle {
        visible: line.dividerAbove
        x: line.indentX
        y: Sizes.marginY
        width: line.width - x
        height: line.panel.dividerThickness
        color: line.panel.dividerColor
    }
    Text {
        id: nameText
        objectName: line.isHeading ? "orderModifiersHeading" : "orderLineName"
        x: line.indentX
        y: line.rowTop
        // A heading spans the row and its divider starts after the text's own width: a width bound to the
        // text's implicit width read back what it set while a reused row changed its kind.
        width: line.isHeading ? line.width - x
                              : (quantityText.visible ? quantityText.x - line.spacing : line.width - line.cellSpace) - x
        text: line.isHeading ? line.panel.modifiersTitle : line.name
        font: line.rowFont
        color: line.isHeading ? line.panel.mutedColor : line.panel.textColor
        wrapMode: line.isHeading ? Text.NoWrap : Text.Wrap
    }
    Rectangle {
        visible: line.isHeading
        x: nameText.x + nameText.contentWidth + line.spacing
        y: nameText.y + (nameText.height - height) / 2
        width: line.width - x
        height: line.panel.dividerThickness
        color: line.panel.dividerColor
    }
    Text {
        id: quantityText
        objectName: "orderLineQuantity"
        visible: text !== ""
        x: line.width - line.cellSpace - implicitWidth
        y: line.rowTop
        text: line.quantity
        font: line.rowFont
        color: line.panel.mutedColor
    }
    Text {
        id: priceText
        objectName: "orderLinePrice"
        visible: text !== ""
        x: line.width - implicitWidth
        y: line.rowTop
        text: line.price
        font: line.rowFont
        color: line.priceColor
    }
    Rectangle {
        visible: line.dividerBelow
        y: line.height - height
        width: line.width
        height: line.panel.dividerThickness
        color: line.panel.dividerColor
    }
}
