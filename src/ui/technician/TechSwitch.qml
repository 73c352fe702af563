import QtQuick

// A labelled on/off switch of the technician screens; `toggled` carries the wanted value.
Item {
    id: control
    property string text
    property bool checked: false
    signal toggled(bool value)
    implicitWidth: TechnicianSizes.switchWidth
    implicitHeight: TechnicianSizes.switchHeight

    Text {
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: TechnicianSizes.switchLabelGap
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        color: "white"
        font.pixelSize: TechnicianSizes.textSize
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: TechnicianSizes.switchTrackWidth
        height: TechnicianSizes.switchTrackHeight
        radius: height / 2
        color: control.checked ? "#d32f2f" : "#616161"
        Rectangle {
            x: control.checked ? parent.width - width - TechnicianSizes.switchKnobInset : TechnicianSizes.switchKnobInset
            anchors.verticalCenter: parent.verticalCenter
            width: TechnicianSizes.switchKnobSize
            height: TechnicianSizes.switchKnobSize
            radius: width / 2
            color: "white"
        }
    }
    MouseArea { anchors.fill: parent; onClicked: control.toggled(!control.checked) }
}
