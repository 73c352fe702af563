import QtQuick
import GuestScreen

// A page: its body over the background colour. The status-bar icon brightness follows the estimated
// brightness of the status-bar colour (the background when unset).
Rectangle {
    id: scaffold
    property color backgroundColor
    property color statusBarColor
    property bool setsSystemOverlay: false
    readonly property bool darkStatusIcons: look.backgroundIsLight
    readonly property color navigationBarColor: look.navigationBar
    color: backgroundColor

    KitLook { id: look; color: scaffold.statusBarColor.valid ? scaffold.statusBarColor : scaffold.backgroundColor }
}
