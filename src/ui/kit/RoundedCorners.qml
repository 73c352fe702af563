import QtQuick
import QtQuick.Shapes

// Rounds the corners of what lies under it by covering them in `color`, the colour around it (plain
// shapes: the software renderer draws them, where a shader mask would not show).
Shape {
    id: mask
    property real radius
    property color color
    readonly property real r: Math.min(radius, width / 2, height / 2)
    visible: r > 0

    ShapePath {
        fillColor: mask.color
        strokeWidth: -1
        fillRule: ShapePath.OddEvenFill
        // The outer square reaches a pixel past the box, so its own soft edge never shows.
        startX: -1
        startY: -1
        PathLine { x: mask.width + 1; y: -1 }
        PathLine { x: mask.width + 1; y: mask.height + 1 }
        PathLine { x: -1; y: mask.height + 1 }
        PathLine { x: -1; y: -1 }
        PathMove { x: mask.r; y: 0 }
        PathLine { x: mask.width - mask.r; y: 0 }
        PathArc { x: mask.width; y: mask.r; radiusX: mask.r; radiusY: mask.r }
        PathLine { x: mask.width; y: mask.height - mask.r }
        PathArc { x: mask.width - mask.r; y: mask.height; radiusX: mask.r; radiusY: mask.r }
        PathLine { x: mask.r; y: mask.height }
        PathArc { x: 0; y: mask.height - mask.r; radiusX: mask.r; radiusY: mask.r }
        PathLine { x: 0; y: mask.r }
        PathArc { x: mask.r; y: 0; radiusX: mask.r; radiusY: mask.r }
    }
}
