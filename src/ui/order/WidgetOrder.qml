pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit
import GuestScreen.Order

// The order panel of the current context: the title bar, the positions, the loyalty boxes and the
// summary. The debug and settings buttons show while `settingsVisible`.
Rectangle {
    id: panel
    objectName: "widgetOrder"
    property bool settingsVisible: false
    anchors.fill: parent
    color: order.panelColor

    WidgetOrderState { id: order }

    // After every update the newest positions scroll into view, once the update is on screen.
    property bool scrollPending: true
    Connections {
        target: order
        function onUpdated() { panel.scrollPending = true }
    }
    Connections {
        target: panel.Window.window
        enabled: panel.scrollPending
        function onFrameSwapped() {
            panel.scrollPending = false
            panel.scrollToEnd()
        }
    }
    // The rows not yet drawn have estimated heights: the end is found by going there, the ease runs
    // back from where the list stood, and the list settles on the exact end when it stops.
    function scrollToEnd() {
        const from = positions.contentY
        positions.positionViewAtEnd()
        scrollToEndAnimation.to = positions.contentY
        positions.contentY = from
        scrollToEndAnimation.restart()
    }

    Rectangle {
        id: titleBar
        objectName: "orderTitleBar"
        width: parent.width
        height: Sizes.titleBarHeight
        color: order.titleBarColor

        Row {
            anchors.fill: parent
            anchors.leftMargin: Sizes.marginX
            anchors.rightMargin: Sizes.marginX
            spacing: Sizes.rowGapX

            Text {
                objectName: "orderTitle"
                width: parent.width - (panel.settingsVisible ? debug.width + settings.width + 2 * parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: order.title
                font: order.titleFont
                color: order.titleTextColor
                elide: Text.ElideRight
            }
            WidgetAppIcon {
                id: debug
                objectName: "orderDebug"
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.settingsVisible
                asset: "assets/icons/bug.32.svg"
                iconWidth: Sizes.titleIconSize
                color: order.titleTextColor
                onTapped: order.tapDebug()
            }
            WidgetAppIcon {
                id: settings
                objectName: "orderSettings"
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.settingsVisible
                asset: "assets/icons/settings.32.svg"
                iconWidth: Sizes.titleIconSize
                color: order.titleTextColor
                onTapped: order.tapSettings()
            }
        }

        WidgetOrderLinkMark {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: Sizes.marginX
            anchors.bottomMargin: Sizes.linkMarkBottomMargin
            panel: order
        }
    }

    Column {
        id: body
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Sizes.marginX
        anchors.topMargin: Sizes.marginY
        anchors.bottomMargin: Sizes.marginY
        anchors.rightMargin: Sizes.orderRightMargin
        spacing: Sizes.marginY

        ListView {
            id: positions
            objectName: "orderPositions"
            width: parent.width
            height: body.height - loyalty.height - summary.height
                    - (loyalty.visible ? 2 : 1) * body.spacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            model: order.lines

            NumberAnimation {
                id: scrollToEndAnimation
                target: positions
                property: "contentY"
                duration: Motion.scrollToEnd
                easing.type: Easing.InBounce
                onFinished: positions.positionViewAtEnd()
            }

            delegate: WidgetOrderLine { width: positions.width; panel: order }

            // A scrolled list cuts a row at its top edge; the cut fades into the panel, so no sliver of
            // letters shows under the title bar.
            Rectangle {
                parent: positions // the view, not its scrolling content
                visible: !positions.atYBeginning
                width: positions.width
                height: Sizes.listFadeHeight
                gradient: Gradient {
                    GradientStop { position: 0; color: order.panelColor }
                    GradientStop { position: 1; color: Qt.rgba(order.panelColor.r, order.panelColor.g, order.panelColor.b, 0) }
                }
            }
        }

        Row {
            id: loyalty
            objectName: "orderLoyalty"
            visible: order.loyaltyVisible
            width: parent.width
            height: visible ? Sizes.loyaltyHeight : 0
            spacing: Sizes.gapX
            readonly property real boxWidth: order.bonusVisible ? (width - spacing) / 2 : width

            WidgetOrderLoyaltyBox {
                objectName: "orderPromotionsBox"
                width: loyalty.boxWidth
                height: loyalty.height
                panel: order
                label: order.promotionsLabel
                boxColor: order.promotionsBoxColor
                textColor: order.promotionsTextColor
                Text {
                    objectName: "orderPromotionsValue"
                    text: order.promotionsValue
                    font: order.boxValueFont
                    color: order.promotionsTextColor
                }
            }
            WidgetOrderLoyaltyBox {
                objectName: "orderBonusBox"
                visible: order.bonusVisible
                width: loyalty.boxWidth
                height: loyalty.height
                panel: order
                label: order.bonusLabel
                boxColor: order.bonusBoxColor
                textColor: order.bonusTextColor
                WidgetAnimatedCounter {
                    objectName: "orderBonusValue"
                    value: order.bonusPoints
                    positivePrefix: order.bonusMark
                    separator: order.bonusSeparator
                    font: order.boxValueFont
                    plainColor: order.bonusTextColor
                }
            }
        }

        WidgetOrderSummary {
            id: summary
            width: parent.width
        }
    }
}
