import QtQuick
import GuestScreen.Kit
import GuestScreen.Order

// A quiet mark for staff, not for the guest: the link to the terminal is down, so the order shown
// may be stale.
Row {
    id: mark
    required property WidgetOrderState panel
    objectName: "orderLinkLost"
    visible: panel.linkLost
    spacing: Sizes.linkMarkGap

    WidgetAppIcon {
        anchors.verticalCenter: parent.verticalCenter
        enabled: false // taps reach the panel behind
        asset: "assets/icons/link_lost.svg"
        iconWidth: Sizes.linkMarkIconSize
        color: mark.panel.titleMutedColor
    }
    Text {
        objectName: "orderLinkLostText"
        anchors.verticalCenter: parent.verticalCenter
        text: mark.panel.linkLostText
        font: mark.panel.modifierFont
        color: mark.panel.titleMutedColor
    }
}
