import QtQuick
import GuestScreen.Kit

// Press feedback: a tap shrinks the content to 95 % over a short press, then springs back while `tapped`
// fires, so the action runs once the button has visibly been pressed.
Item {
    id: haptic
    signal tapped()
    signal tapDown()
    signal tapUp()
    property real pressValue: 0

    transform: Scale {
        origin.x: haptic.width / 2
        origin.y: haptic.height / 2
        xScale: 1 - haptic.pressValue
        yScale: 1 - haptic.pressValue
    }

    SequentialAnimation {
        id: press
        NumberAnimation { target: haptic; property: "pressValue"; to: 0.05; duration: Motion.press }
        ScriptAction { script: { release.start(); haptic.tapped() } }
    }
    NumberAnimation { id: release; target: haptic; property: "pressValue"; to: 0; duration: Motion.press }

    MouseArea {
        objectName: "hapticArea"
        anchors.fill: parent
        z: 1
        onPressed: haptic.tapDown()
        onReleased: haptic.tapUp()
        onClicked: press.restart()
    }
}
