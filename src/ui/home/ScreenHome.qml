import QtQuick
import GuestScreen

// The home screen; it grows with the order, promotion and idle views.
Rectangle {
    id: home
    color: "#1E1E1E"

    ScreenHomeState { id: state }

    // The link to the terminal starts once the first frame is on screen.
    property bool firstFrameSeen: false
    Connections {
        target: home.Window.window
        enabled: !home.firstFrameSeen
        function onFrameSwapped() {
            home.firstFrameSeen = true
            state.onFirstFrame()
        }
    }

    Text {
        anchors.centerIn: parent
        text: "Guest screen"
        color: "#F0F0F0"
        font.pixelSize: Sizes.f(32)
    }
}
