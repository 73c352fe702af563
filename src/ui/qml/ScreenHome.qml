import QtQuick
import GuestScreen

// The home screen; it grows with the order, promotion and idle views.
Rectangle {
    color: "#1E1E1E"

    Text {
        anchors.centerIn: parent
        text: "Guest screen"
        color: "#F0F0F0"
        font.pixelSize: Sizes.f(32)
    }
}
