import QtQuick

// The classic design's veil over a promotion picture: an even tone, and a second rising from the bottom.
Item {
    id: tone
    property color fillColor
    property color gradientColor

    Rectangle {
        anchors.fill: parent
        color: tone.fillColor
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(tone.gradientColor.r, tone.gradientColor.g, tone.gradientColor.b, 0) }
            GradientStop { position: 1; color: Qt.rgba(tone.gradientColor.r, tone.gradientColor.g, tone.gradientColor.b, 0.6) }
        }
    }
}
