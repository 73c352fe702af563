import QtQuick
import GuestScreen.Home
import GuestScreen.Order
import GuestScreen.Promo

// The page the navigator starts on: the home screen with the panels of the groups beside it in its slots.
ScreenHome {
    id: home

    promoContent: WidgetPromoBar {
        objectName: "homePromoBar"
        anchors.fill: parent
        maskColor: home.panelColor
    }
    orderContent: WidgetOrder { settingsVisible: home.settingsVisible }
    paymentContent: DialogPayment {}
}
