import QtQuick
import GuestScreen.Kit
import GuestScreen.Order

// The order's sum, discount, points spent and the total to pay, rounded by the terminal's rule.
Column {
    id: summary
    objectName: "orderSummary"

    WidgetOrderSummaryState { id: summaryModel }

    // A label on the left and its value (the child) on the right.
    component Line: Item {
        id: summaryLine
        property string label
        property font labelFont
        property color labelColor
        default property alias value: valueSlot.data
        height: Math.max(Sizes.summaryLineMinHeight, labelText.implicitHeight, valueSlot.height)
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - valueSlot.width - Sizes.gapX
            text: summaryLine.label
            font: summaryLine.labelFont
            color: summaryLine.labelColor
            elide: Text.ElideRight
        }
        Item {
            id: valueSlot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    // A divider with `space` above and below it.
    component Gap: Item {
        id: gap
        property real space
        height: 2 * space + divider.height
        WidgetAppDivider { id: divider; y: gap.space; width: gap.width }
    }

    Line {
        width: summary.width
        label: summaryModel.costLabel
        labelFont: summaryModel.font
        labelColor: summaryModel.textColor
        Text {
            objectName: "summaryCost"
            text: summaryModel.cost
            font: summaryModel.font
            color: summaryModel.textColor
        }
    }
    Gap { width: summary.width; space: Sizes.summaryGap }
    Line {
        width: summary.width
        label: summaryModel.discountLabel
        labelFont: summaryModel.font
        labelColor: summaryModel.textColor
        WidgetAnimatedCounter {
            objectName: "summaryDiscount"
            value: summaryModel.discount
            precision: summaryModel.discountDecimals
            positivePrefix: summaryModel.discountMark
            suffix: summaryModel.currency
            separator: summaryModel.discountSeparator
            font: summaryModel.font
            plainColor: summaryModel.mutedColor
            positiveColor: summaryModel.highlightColor
        }
    }
    Gap { width: summary.width; space: Sizes.gapY }
    Line {
        width: summary.width
        label: summaryModel.pointsLabel
        labelFont: summaryModel.font
        labelColor: summaryModel.textColor
        Text {
            objectName: "summaryPoints"
            text: summaryModel.points
            font: summaryModel.font
            color: summaryModel.pointsColor
        }
    }
    Gap { width: summary.width; space: Sizes.summaryGap }
    Line {
        width: summary.width
        label: summaryModel.totalLabel
        labelFont: summaryModel.totalFont
        labelColor: summaryModel.textColor
        WidgetAnimatedCounter {
            objectName: "summaryTotal"
            value: summaryModel.total
            precision: summaryModel.totalDecimals
            suffix: summaryModel.currency
            separator: summaryModel.totalSeparator
            font: summaryModel.font
            color: summaryModel.textColor
        }
    }
}
