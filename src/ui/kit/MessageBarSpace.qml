import QtQuick
import GuestScreen.Kit

// Room at the top of a page while the message bar shows, one line of it high, so the bar never covers
// the page's own controls.
Item {
    MessageBarWatch { id: bar }
    FontMetrics { id: line; font.pixelSize: Sizes.toastFontSize; font.family: "Roboto" }
    width: 1
    height: bar.shown ? 1.5 * line.height + 2 * Sizes.toastPadding : 0
}
