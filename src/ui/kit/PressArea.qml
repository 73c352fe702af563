import QtQuick
import GuestScreen.Kit

// Takes the presses on its area and tells a tap from a long press and from the start of a drag. An
// item above it with its own area takes its presses first.
MouseArea {
    id: area
    signal tapped()
    signal longPressed()
    signal dragStarted()

    PressGesture {
        id: gesture
        onTapped: area.tapped()
        onLongPressed: area.longPressed()
        onDragStarted: area.dragStarted()
    }

    onPressed: (mouse) => gesture.press(Qt.point(mouse.x, mouse.y))
    onPositionChanged: (mouse) => gesture.move(Qt.point(mouse.x, mouse.y))
    onReleased: gesture.release()
    onCanceled: gesture.cancel()
}
