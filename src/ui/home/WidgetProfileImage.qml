import QtQuick
import QtQuick.Shapes
import GuestScreen.Kit
import GuestScreen.Home

// The client's picture in a circle, or the design's placeholder while there is none or it fails.
// What reaches past the circle (a picture's corners, the placeholder's shoulders) is covered in
// `maskColor` (plain items: no shader).
Item {
    id: profile
    property real size: Sizes.avatarSize
    property color maskColor
    implicitWidth: size
    implicitHeight: size

    WidgetProfileImageState { id: profileState }

    // The placeholder's background is a circle of its own, not a square under the mask: a shape draws
    // nothing outside its item, where a rectangle's edge showed as a line under the circle whenever the
    // box ends between pixels.
    Item {
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        Shape {
            anchors.fill: parent
            ShapePath {
                fillColor: profileState.placeholderBackground
                strokeWidth: -1
                PathAngleArc {
                    centerX: profile.size / 2
                    centerY: profile.size / 2
                    radiusX: profile.size / 2
                    radiusY: profile.size / 2
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        Image {
            objectName: "profilePlaceholder"
            anchors.fill: parent
            source: profileState.placeholderSource
            sourceSize.width: profile.size
            sourceSize.height: profile.size
            fillMode: Image.PreserveAspectCrop
        }
    }
    Image {
        id: picture
        objectName: "profilePicture"
        anchors.fill: parent
        source: profileState.imageSource
        sourceSize.width: profile.size
        sourceSize.height: profile.size
        fillMode: Image.PreserveAspectCrop
        visible: status === Image.Ready
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: profile.maskColor
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill
            // The square reaches a pixel past the box, so its own soft edge never shows.
            startX: -1
            startY: -1
            PathLine { x: profile.size + 1; y: -1 }
            PathLine { x: profile.size + 1; y: profile.size + 1 }
            PathLine { x: -1; y: profile.size + 1 }
            PathLine { x: -1; y: -1 }
            PathAngleArc {
                centerX: profile.size / 2
                centerY: profile.size / 2
                radiusX: profile.size / 2
                radiusY: profile.size / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
}
