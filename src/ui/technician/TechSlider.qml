import QtQuick

// A plain horizontal slider; `moved` carries the value the user dragged to.
Item {
    id: slider
    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0
    signal moved(real value)
    implicitHeight: TechnicianSizes.sliderHeight

    readonly property real position: to > from ? (value - from) / (to - from) : 0

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: TechnicianSizes.sliderTrackHeight
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.4)
    }
    Rectangle {
        x: slider.position * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: TechnicianSizes.sliderKnobSize
        height: TechnicianSizes.sliderKnobSize
        radius: width / 2
        color: "white"
    }
    MouseArea {
        anchors.fill: parent
        function valueAt(x) {
            const raw = slider.from + Math.max(0, Math.min(1, x / slider.width)) * (slider.to - slider.from)
            return slider.stepSize > 0 ? Math.round(raw / slider.stepSize) * slider.stepSize : raw
        }
        onPressed: (mouse) => slider.moved(valueAt(mouse.x))
        onPositionChanged: (mouse) => slider.moved(valueAt(mouse.x))
    }
}
