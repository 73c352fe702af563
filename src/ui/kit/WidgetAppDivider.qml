import QtQuick
import GuestScreen.Kit

// A line in the divider colour; horizontal unless `isVertical`. An unset colour or thickness (< 0)
// takes the design's own.
Item {
    id: divider
    property bool isVertical: false
    property bool isStrong: false
    property color color
    property real thickness: -1
    property real margin: 0
    implicitWidth: isVertical ? look.dividerThickness + 2 * margin : 0
    implicitHeight: isVertical ? 0 : look.dividerThickness + 2 * margin

    KitLook { id: look; color: divider.color; isStrong: divider.isStrong; thickness: divider.thickness }

    Rectangle {
        anchors.fill: parent
        anchors.margins: divider.margin
        color: look.dividerColor
    }
}
