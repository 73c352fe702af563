import QtQuick
import GuestScreen.Promo

// A dish card's stand-in for a missing or broken photo.
Item {
    id: placeholder
    clip: true

    WidgetDishPlaceholderState { id: placeholderState }

    Image {
        anchors.centerIn: parent
        width: placeholder.width
        height: placeholderState.covers ? placeholder.height : Math.min(placeholder.height, implicitWidth > 0 ? width * implicitHeight / implicitWidth : placeholder.height)
        source: placeholderState.source
        sourceSize.width: placeholder.width
        fillMode: placeholderState.covers ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    }
}
