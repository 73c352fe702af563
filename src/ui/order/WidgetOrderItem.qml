pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen

// One position of the order: its lines, the space below it and, unless it is the last, a divider.
Column {
    id: position
    required property OrderPanelModel panel
    required property var lines
    required property bool isFirst
    required property bool isLast
    required property real spaceBelow
    readonly property WidgetOrderItemPriceWidthController widths: panel.priceWidthController
    readonly property real priceMinWidth: widths.isComplete && widths.maxWidth > 0 ? widths.maxWidth : Sizes.w(70)

    Repeater {
        model: position.lines
        Item {
            id: line
            required property var modelData
            readonly property real indent: Sizes.w(modelData.indent)
            width: position.width
            height: Sizes.h(modelData.topSpace) + (modelData.isDivider ? divider.height
                                                   : modelData.isModifiers ? heading.height : row.height)

            WidgetAppDivider {
                id: divider
                visible: line.modelData.isDivider
                x: line.indent
                y: line.height - height
                width: line.width - line.indent
            }

            Row {
                id: heading
                objectName: "orderModifiersHeading"
                visible: line.modelData.isModifiers
                x: line.indent
                y: Sizes.h(line.modelData.topSpace)
                width: line.width - line.indent
                spacing: Sizes.w(10)
                Text {
                    id: headingText
                    text: position.panel.modifiersTitle
                    font: position.panel.modifierFont
                    color: position.panel.mutedColor
                }
                WidgetAppDivider {
                    anchors.verticalCenter: headingText.verticalCenter
                    width: heading.width - headingText.width - heading.spacing
                }
            }

            Row {
                id: row
                visible: line.modelData.isProduct || line.modelData.isModifier
                x: line.indent
                y: Sizes.h(line.modelData.topSpace)
                width: line.width - line.indent
                spacing: Sizes.w(10)
                readonly property font rowFont: line.modelData.isProduct ? position.panel.nameFont
                                                                     : position.panel.modifierFont

                Text {
                    objectName: "orderLineName"
                    width: row.width - (quantity.visible ? quantity.width + row.spacing : 0)
                           - (cell.visible ? cell.width + row.spacing : 0)
                    text: line.modelData.name
                    font: row.rowFont
                    color: position.panel.textColor
                    wrapMode: Text.Wrap
                }
                Text {
                    id: quantity
                    objectName: "orderLineQuantity"
                    visible: text !== ""
                    text: line.modelData.quantity
                    font: row.rowFont
                    color: position.panel.mutedColor
                }
                Item {
                    id: cell
                    objectName: "orderPriceCell"
                    visible: line.modelData.hasPrice
                    width: Math.max(position.priceMinWidth, price.implicitWidth)
                    height: price.implicitHeight
                    Component.onCompleted: if (line.modelData.hasPrice) position.widths.layout(cell)
                    Text {
                        id: price
                        objectName: "orderLinePrice"
                        anchors.right: parent.right
                        text: line.modelData.price
                        font: row.rowFont
                        color: line.modelData.priceColor
                    }
                }
            }
        }
    }

    Item { width: 1; height: Sizes.h(position.spaceBelow) }
    WidgetAppDivider { visible: !position.isLast; width: position.width }
}
