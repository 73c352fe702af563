import QtQuick
import GuestScreen.Kit

// A loading placeholder: a diagonal sheen sweeping left to right every 1.5 s.
Item {
    id: shimmer
    clip: true
    implicitHeight: Sizes.shimmerHeight

    KitLook { id: look }

    Rectangle {
        id: sheen
        width: shimmer.width * 3
        height: shimmer.height * 3
        y: -shimmer.height
        rotation: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: look.shimmerBase }
            GradientStop { position: 0.35; color: look.shimmerBase }
            GradientStop { position: 0.5; color: look.shimmerHighlight }
            GradientStop { position: 0.65; color: look.shimmerBase }
            GradientStop { position: 1; color: look.shimmerBase }
        }
        NumberAnimation on x {
            from: -2 * shimmer.width
            to: 0
            duration: Motion.shimmerPeriod
            loops: Animation.Infinite
            // Hidden (here or by a parent) it would still redraw the window every frame.
            running: shimmer.visible && shimmer.width > 0
        }
    }
}
