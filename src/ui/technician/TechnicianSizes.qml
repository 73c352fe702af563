pragma Singleton
import QtQuick

// The technician screens' lengths, in plain pixels: tools laid out alike on every window (the rule is in Sizes.qml).
QtObject {
    // Text.
    readonly property int textSize: 16
    readonly property int smallTextSize: 14
    readonly property int labelTextSize: 13
    readonly property int headingTextSize: 20
    readonly property int dialogTitleTextSize: 18
    readonly property int glyphTextSize: 20
    readonly property int backGlyphTextSize: 24

    // Controls: buttons, fields, switches, sliders and the rows they stand in.
    readonly property real controlHeight: 40
    readonly property real controlRadius: 4
    readonly property real buttonPaddingX: 16
    readonly property real controlGap: 8
    readonly property real fieldHeight: 36
    readonly property real fieldPadding: 8
    readonly property real fieldLabelGap: 4
    readonly property real switchWidth: 360
    readonly property real switchHeight: 44
    readonly property real switchLabelGap: 12
    readonly property real switchTrackWidth: 48
    readonly property real switchTrackHeight: 24
    readonly property real switchKnobSize: 20
    readonly property real switchKnobInset: 2
    readonly property real sliderHeight: 36
    readonly property real sliderTrackHeight: 4
    readonly property real sliderKnobSize: 18
    readonly property real nudgeButtonSize: 36

    // The debug screen and its titled sections.
    readonly property real debugMargin: 20
    readonly property real debugMaxWidth: 720
    readonly property real debugSpacing: 20
    readonly property real sectionTitleGap: 8
    readonly property real sectionPadding: 12
    readonly property real sectionSpacing: 10
    readonly property real sectionRadius: 6

    // A payload's tree and the debug data screen around it.
    readonly property real dataMargin: 16
    readonly property real dataSpacing: 12
    readonly property real dataSearchRoom: 80
    readonly property real treeRowGap: 6
    readonly property real treeRowPadding: 4
    readonly property real treeIndent: 14

    // The log viewer: filter chips, entries and the save dialog.
    readonly property real logsMargin: 12
    readonly property real logsSpacing: 12
    readonly property real chipGap: 4
    readonly property real chipHeight: 30
    readonly property real chipPaddingX: 10
    readonly property real chipBorder: 2
    readonly property real entryLineGap: 4
    readonly property real entryTimeWidth: 64
    readonly property real entryTimeGap: 6
    readonly property real entryTreeInset: 6
    readonly property real saveDialogMargin: 20
    readonly property real saveDialogMaxWidth: 640
    readonly property real saveDialogSpacing: 12

    // The design overlay: its picture, the button that brings the panel back, the panel and its sliders.
    readonly property real figmaPictureWidth: 430
    readonly property real figmaButtonInset: 10
    readonly property real figmaPanelPadding: 8
    readonly property real figmaPanelSpacing: 6
    readonly property real figmaOffsetSliderRoom: 260
    readonly property real figmaAlphaSliderRoom: 120
    readonly property real figmaOffsetMin: -2000
    readonly property real figmaOffsetMax: 4000

    // The settings-PIN card inside the kit's dialog card.
    readonly property real pinTitleGap: 20
    readonly property real pinCodeWidth: 150
    readonly property real pinCellWidth: 30
    readonly property real pinCellGap: 10
    readonly property real pinUnderlineGap: 20
    readonly property real pinButtonGap: 40
    readonly property real pinButtonHeight: 60
}
