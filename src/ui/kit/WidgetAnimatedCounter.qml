import QtQuick
import GuestScreen.Kit

// A number that counts from the value shown before to the new one; the first value shows at once.
Text {
    id: counter
    property real value
    property int precision: 0
    property string prefix
    property string suffix
    property string separator: "\u00A0"
    // While the number on screen reads above zero it takes `positivePrefix` and `positiveColor`, else
    // `plainColor`: a run that crosses zero never shows a number in the other side's look.
    property string positivePrefix
    property color plainColor
    property color positiveColor: plainColor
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
    text: look.counterText(shown, precision, separator, prefix, suffix, positivePrefix)
    color: look.counterColor(shown, precision, plainColor, positiveColor)
}
