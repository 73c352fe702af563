import QtQuick
import GuestScreen.Kit

// Wraps a screen; while debugging is enabled a small insect icon floats in its bottom-right corner.
// A tap on the icon shows what `payloadSource.debugPayload()` returns, when there is a source; a long
// press opens the debug screen; a drag puts the icon away.
Item {
    id: overlay
    default property alias content: holder.data
    property QtObject payloadSource: null

    DebugOverlayState { id: debug }

    Item { id: holder; anchors.fill: parent }

    Rectangle {
        objectName: "debugOverlayIcon"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Sizes.debugIconMargin
        width: Sizes.debugIconSize
        height: Sizes.debugIconSize
        radius: width / 2
        visible: debug.iconShown
        opacity: 0.6
        color: debug.backgroundColor

        WidgetAppIcon {
            anchors.centerIn: parent
            enabled: false // a picture only: the circle takes the presses
            asset: "assets/icons/bug.32.svg"
            iconWidth: Sizes.iconSize
            color: debug.iconColor
        }
        PressArea {
            anchors.fill: parent
            onTapped: debug.onIconTap(overlay.payloadSource)
            onLongPressed: debug.onIconLongTap()
            onDragStarted: debug.onDrag()
        }
    }
}
