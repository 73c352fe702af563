pragma Singleton
import QtQuick
import GuestScreen

// Reference units to window units; bindings that call w/h/f follow window size changes.
QtObject {
    readonly property real wf: AppShell.scale.widthFactor
    readonly property real hf: AppShell.scale.heightFactor
    readonly property real ff: AppShell.scale.fontFactor
    function w(n) { return n * wf }
    function h(n) { return n * hf }
    function f(n) { return n * ff }
}
