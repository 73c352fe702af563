pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit

// Four dots turning once a second, or the design's preloader picture.
Item {
    id: indicator
    objectName: "progressIndicator"
    readonly property real dot: Sizes.progressDotSize
    readonly property real gap: Sizes.progressDotGap
    implicitWidth: look.preloaderKind === KitLook.Dots ? 2 * dot + gap : preloader.implicitWidth
    implicitHeight: look.preloaderKind === KitLook.Dots ? 2 * dot + gap : preloader.implicitHeight

    KitLook { id: look }

    Item {
        id: dots
        objectName: "progressDots"
        anchors.centerIn: parent
        width: 2 * indicator.dot + indicator.gap
        height: width
        visible: look.preloaderKind === KitLook.Dots
        NumberAnimation on rotation { from: 0; to: 360; duration: Motion.spinnerPeriod; loops: Animation.Infinite; running: dots.visible }

        Repeater {
            model: 4
            Rectangle {
                required property int index
                x: (index % 2) * (indicator.dot + indicator.gap)
                y: Math.floor(index / 2) * (indicator.dot + indicator.gap)
                width: indicator.dot
                height: indicator.dot
                radius: look.dotsRound ? indicator.dot / 2 : 0
                color: look.dotColor
                antialiasing: true
            }
        }
    }

    Image {
        id: preloader
        objectName: "progressPicture"
        anchors.centerIn: parent
        visible: look.preloaderKind === KitLook.Picture || look.preloaderKind === KitLook.Vector
        source: visible ? look.preloaderSource : ""
        fillMode: Image.PreserveAspectFit
    }
}
