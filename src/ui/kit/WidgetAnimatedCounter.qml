import QtQuick
import GuestScreen

// A number that counts from the value shown before to the new one; the first value shows at once.
Text {
    id: counter
    property real value
    property int precision: 0
    property string prefix
    property string suffix
    property string separator: "\u00A0"
    property int duration: Motion.counterRun
    property real shown: value
    property bool ready: false
    readonly property bool counting: run.running

    Behavior on shown {
        enabled: counter.ready
        NumberAnimation { id: run; duration: counter.duration; easing.type: Easing.OutCubic }
    }
    Component.onCompleted: ready = true

    KitLook { id: look }
    text: look.counterText(shown, precision, separator, prefix, suffix)
}
