import QtQuick
import GuestScreen.Kit

// A packaged vector icon tinted in `color` (the design's icon colour when unset); the whole box is
// the tap area.
Item {
    id: icon
    property string asset
    property real iconWidth: Sizes.iconSize
    property color color
    signal tapped()
    implicitWidth: iconWidth
    implicitHeight: picture.implicitHeight > 0 ? picture.implicitHeight : iconWidth

    KitLook { id: look; color: icon.color }

    Image {
        id: picture
        anchors.centerIn: parent
        width: icon.iconWidth
        fillMode: Image.PreserveAspectFit
        sourceSize.width: icon.iconWidth
        source: icon.asset === "" ? "" : "image://tinted/" + look.iconColor + "/" + icon.asset
    }
    MouseArea { anchors.fill: parent; onClicked: icon.tapped() }
}
