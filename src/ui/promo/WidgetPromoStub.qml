import QtQuick
import GuestScreen.Promo

// A promotion card's stand-in picture, at the card's width, resting on its bottom edge.
Item {
    id: stub
    clip: true

    WidgetPromoStubState { id: stubState }

    Image {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        source: stubState.source
        sourceSize.width: stub.width
        fillMode: Image.Stretch
    }
}
