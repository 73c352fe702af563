import QtQuick
import GuestScreen.Kit

// Every designed widget of the kit in its states, for one design type and theme.
Rectangle {
    id: sheet
    color: look.cardColor

    KitLook { id: look }

    component Caption: Text {
        font.family: "Roboto"
        font.pixelSize: 13
        color: look.cardText
        opacity: 0.7
    }
    component Cell: Column {
        id: cell
        property string caption
        default property alias content: box.data
        property real boxWidth: 220
        property real boxHeight: 56
        spacing: 8
        Item { id: box; width: cell.boxWidth; height: cell.boxHeight }
        Caption { text: cell.caption }
    }

    Column {
        x: 40
        y: 32
        spacing: 28

        Text {
            text: Design.preset + " · " + (Design.isDark ? "dark" : "light")
            font.family: "Roboto"
            font.weight: Font.Medium
            font.pixelSize: 22
            color: look.cardText
        }

        Row {
            spacing: 24
            Cell { caption: "WidgetAppButton"; WidgetAppButton { anchors.fill: parent; text: "Принять" } }
            Cell { caption: "disabled"; WidgetAppButton { anchors.fill: parent; text: "Принять"; isEnabled: false } }
            Cell {
                caption: "running (taps ignored)"
                WidgetAppButton { id: running; anchors.fill: parent; text: "Повторить" }
            }
        }
        Row {
            spacing: 24
            Cell { caption: "WidgetAppButtonSecondary"; WidgetAppButtonSecondary { anchors.fill: parent; text: "Отмена" } }
            Cell { caption: "running"; WidgetAppButtonSecondary { anchors.fill: parent; text: "Отмена" } }
        }
        Row {
            spacing: 24
            Cell {
                caption: "WidgetAppField, empty"; boxHeight: 70
                WidgetAppField { width: parent.width; hint: "Код"; textColor: look.cardText }
            }
            Cell {
                caption: "focused"; boxHeight: 70
                WidgetAppField {
                    id: focused
                    width: parent.width; hint: "Код"; text: "4242"; label: "Код"; isLabelVisible: true
                    Component.onCompleted: focusInput()
                }
            }
            Cell {
                caption: "error"; boxHeight: 70
                WidgetAppField { width: parent.width; hint: "Код"; text: "0000"; label: "Неверный код"; isLabelVisible: true; isError: true }
            }
        }
        Row {
            spacing: 24
            Cell { caption: "WidgetAppProgressIndicator"; boxWidth: 160; boxHeight: 120; WidgetAppProgressIndicator { anchors.centerIn: parent } }
            Cell {
                caption: "WidgetBarcode qr"; boxWidth: 120; boxHeight: 120
                WidgetBarcode { anchors.centerIn: parent; size: 110; width: 110; height: 110; data: "https://guest.example/loyalty/42"; codeType: "qr" }
            }
            Cell {
                caption: "WidgetBarcode ean13"; boxWidth: 200; boxHeight: 120
                WidgetBarcode { anchors.centerIn: parent; size: 190; width: 190; height: 100; data: "4006381333931"; codeType: "ean13" }
            }
            Cell {
                caption: "WidgetAnimatedCounter"; boxWidth: 200; boxHeight: 120
                WidgetAnimatedCounter {
                    anchors.centerIn: parent
                    value: 12480.5; precision: 2; suffix: " ₽"
                    font: look.titleFont
                    color: look.cardText
                }
            }
            Cell {
                caption: "WidgetShimmerPlaceholder"; boxWidth: 200; boxHeight: 120
                WidgetShimmerPlaceholder { anchors.fill: parent }
            }
            Cell {
                caption: "WidgetAppIcon · WidgetAppDivider"; boxWidth: 160; boxHeight: 120
                WidgetAppIcon { anchors.centerIn: parent; asset: "assets/icons/settings.32.svg"; iconWidth: 40 }
                WidgetAppDivider { anchors.bottom: parent.bottom; width: parent.width; isStrong: true }
            }
        }
    }
}
