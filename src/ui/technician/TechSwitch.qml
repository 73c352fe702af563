import QtQuick

// A labelled on/off switch of the technician screens; `toggled` carries the wanted value.
Item {
    id: control
    property string text
    property bool checked: false
    signal toggled(bool value)
    implicitWidth: 360
    implicitHeight: 44

    Text {
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        color: "white"
        font.pixelSize: 16
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 24
        radius: 12
        color: control.checked ? "#d32f2f" : "#616161"
        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: "white"
        }
    }
    MouseArea { anchors.fill: parent; onClicked: control.toggled(!control.checked) }
}
