pragma Singleton
import QtQuick
import GuestScreen.Kit

// Reference units to window units; bindings that call w/h/f follow window size changes.
QtObject {
    readonly property real wf: ScreenScale.scale.widthFactor
    readonly property real hf: ScreenScale.scale.heightFactor
    readonly property real ff: ScreenScale.scale.fontFactor
    function w(n) { return n * wf }
    function h(n) { return n * hf }
    function f(n) { return n * ff }

    // A dialog card's layout, in fixed units: the card keeps its proportions to the window through
    // its width (f), so its insets do not scale a second time.
    readonly property real cardPadding: 30
    readonly property real cardTitleInset: 32
    readonly property real cardRadius: 20
    readonly property real cardCloseInset: 20
    readonly property real cardGap: 10
    readonly property real cardSectionGap: 30
    readonly property real cardFieldErrorGap: 6
    readonly property real cardFieldButtonGap: 24
    // The countdown badge over the alert's button.
    readonly property real badgeRadius: 20
    readonly property real badgePaddingX: 10
    readonly property real badgePaddingY: 4

    // The toast's text and its padding.
    readonly property real toastFontSize: f(16)
    readonly property real toastPadding: f(16)
}
