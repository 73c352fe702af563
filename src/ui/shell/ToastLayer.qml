import QtQuick
import GuestScreen.Kit

// The notification at the top centre; tapping it closes it.
Item {
    id: layer
    required property var flushbar

    Rectangle {
        id: toast
        objectName: "toast"
        width: parent.width
        height: label.implicitHeight + 2 * Sizes.toastPadding
        y: layer.flushbar.shown ? 0 : -height
        color: layer.flushbar.color
        visible: y > -height
        Behavior on y { NumberAnimation { duration: Motion.toastSlide; easing.type: Easing.OutCubic } }

        Text {
            id: label
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Sizes.toastPadding }
            text: layer.flushbar.text
            color: "white"
            font.pixelSize: Sizes.toastFontSize
            font.family: "Roboto"
            lineHeight: 1.5
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        MouseArea { anchors.fill: parent; onClicked: layer.flushbar.close() }
    }
}
