pragma Singleton
import QtQuick
import GuestScreen.Kit

// Every length in QML is named here (guest) or in TechnicianSizes (technician); elsewhere a number is 0, 1, a factor beside *, / or %, or no length.
// Reference units to window units; bindings that call w/h/f follow window size changes. A scaled name
// gives its design pixels to w, h or f; a fixed name is plain pixels.
QtObject {
    readonly property real wf: ScreenScale.scale.widthFactor
    readonly property real hf: ScreenScale.scale.heightFactor
    readonly property real ff: ScreenScale.scale.fontFactor
    function w(n) { return n * wf }
    function h(n) { return n * hf }
    function f(n) { return n * ff }

    // The window before the platform sizes it.
    readonly property real windowWidth: 1024
    readonly property real windowHeight: 768

    // The margin around and between the guest's panels and blocks, and inside them.
    readonly property real marginX: w(20)
    readonly property real marginY: h(20)
    // Between neighbours in a row, and a small step in a column.
    readonly property real rowGapX: w(12)
    readonly property real gapX: w(10)
    readonly property real gapY: h(10)
    // The corners of the panels on the home screen and of the loyalty boxes.
    readonly property real panelRadius: 10

    // A dialog card's layout, in fixed units: the card keeps its proportions to the window through
    // its width (f), so its insets do not scale a second time.
    readonly property real cardWidth: f(420)
    readonly property real cardMinWidth: 350
    readonly property real cardWindowMargin: 20
    readonly property real dialogTopOffset: h(84)
    readonly property real cardPadding: 30
    readonly property real cardTitleInset: 32
    readonly property real cardRadius: 20
    readonly property real cardCloseInset: 20
    readonly property real cardGap: 10
    readonly property real cardSectionGap: 30
    readonly property real cardFieldErrorGap: 6
    readonly property real cardFieldButtonGap: 24
    readonly property real alertMessageWidth: f(300)
    // The countdown badge over the alert's button.
    readonly property real badgeInsetX: w(12)
    readonly property real badgeRadius: 20
    readonly property real badgePaddingX: 10
    readonly property real badgePaddingY: 4

    // The toast's text and its padding.
    readonly property real toastFontSize: f(16)
    readonly property real toastPadding: f(16)

    // Buttons, fields and icons of the kit.
    readonly property real buttonHeight: h(50)
    readonly property real buttonPaddingX: 8
    readonly property real iconSize: 32
    readonly property real fieldWidth: 300
    readonly property real fieldLabelGap: 4
    readonly property real fieldLabelMinHeight: 4
    readonly property real cursorWidth: 2
    readonly property real shimmerHeight: 100
    readonly property real progressDotSize: f(12)
    readonly property real progressDotGap: f(6)
    // The page indicator: dots, or a pill with the page's number.
    readonly property real indicatorPadding: 5
    readonly property real indicatorDotSize: 10
    readonly property real indicatorDotGap: 5
    readonly property real indicatorPillWidth: 50
    readonly property real indicatorPillHeight: 20
    readonly property real indicatorPillRadius: 12
    // The debug icon's circle in a screen's corner.
    readonly property real debugIconSize: 40
    readonly property real debugIconMargin: 4

    // The guest's panels on the home screen.
    readonly property real clientHeight: h(200)
    readonly property real clientTallHeight: h(416)
    readonly property real anonymMinHeight: h(208)
    readonly property real avatarSize: f(50)
    readonly property real qrSize: f(168)

    // The order panel.
    readonly property real titleBarHeight: h(80)
    readonly property real titleIconSize: w(32)
    readonly property real orderRightMargin: w(15)
    readonly property real listFadeHeight: h(16)
    readonly property real linkMarkBottomMargin: h(8)
    readonly property real linkMarkGap: w(6)
    readonly property real linkMarkIconSize: w(14)
    readonly property real loyaltyHeight: h(90)
    readonly property real loyaltyPadding: w(12)
    readonly property real summaryLineMinHeight: h(20)
    readonly property real summaryGap: h(18)

    // The payment card.
    readonly property real paymentPadding: f(30)
    readonly property real paymentMinWidth: f(350)
    readonly property real paymentTitleGap: h(20)
    readonly property real paymentPointsTitleGap: h(36)
    readonly property real paymentMessageMinHeight: h(70)
    readonly property real paymentMessageGap: h(80)
    readonly property real paymentPointsMessageGap: h(52)
    readonly property real paymentIconSize: f(50)
    readonly property real paymentIconSlotHeight: h(50)
    readonly property real paymentBottomGap: h(40)

    // A promotion card's tags and title highlights, and the room of a recommended dish's price.
    readonly property real tagHeight: h(20)
    readonly property real tagGapX: w(5)
    readonly property real tagPaddingX: w(5)
    readonly property real tagRadius: 4
    readonly property real highlightRadius: 4
    readonly property real recommendationPriceGap: 5
    // The basic card: the room below its title, more when the page indicator shows.
    readonly property real basicNameBottom: 20
    readonly property real basicIndicatorRoom: 40
    // The classic card's frame, open at the bottom right, its tags and its title.
    readonly property real frameLineWidth: w(1.5)
    readonly property real frameLineHeight: h(1.5)
    readonly property real frameRightLineInset: w(21.5)
    readonly property real frameFootWidth: w(100)
    readonly property real frameFootInset: 20
    readonly property real classicTagsTop: h(35)
    readonly property real classicTagsRightMargin: 15
    readonly property real classicTagHeight: 20
    readonly property real classicTagGap: 5
    readonly property real classicTagPadding: 5
    readonly property real classicNameInset: 25
    readonly property real classicNameGap: h(25)
    // The modern card: its inset picture under a shade, corner lines, the title and a tag per line.
    readonly property real modernInset: 10
    readonly property real modernCornerLength: 45
    readonly property real modernCornerLine: 2
    readonly property real modernFootLength: 20
    readonly property real modernFootLine: 1.5
    readonly property real modernMargin: 20
    readonly property real modernNameInset: 35
    readonly property real modernNameTop: 20
    readonly property real modernNameRoom: 40
    readonly property real modernTagsGap: 10
    readonly property real modernTagsBottom: 30
    readonly property real modernTagHeight: 30
    readonly property real modernTagPadding: 10
    readonly property real modernTagTopPadding: 6
    readonly property real modernTagBorder: 2
}
