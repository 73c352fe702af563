pragma ComponentBehavior: Bound
import QtQuick
import GuestScreen

// Which of `count` pages shows: circles for a few pages, a "3 / 7" pill for many, nothing for one.
Rectangle {
    id: indicator
    property int count
    property int current

    PageIndicatorLook { id: look; count: indicator.count; current: indicator.current; circleLimit: 6 }

    visible: look.shown
    color: look.containerColor
    radius: look.containerRadius
    implicitWidth: (look.usesText ? pill.width : dots.implicitWidth) + Sizes.f(10)
    implicitHeight: (look.usesText ? pill.height : dots.implicitHeight) + Sizes.f(10)

    Row {
        id: dots
        objectName: "idleIndicatorDots"
        anchors.centerIn: parent
        spacing: Sizes.f(5)
        visible: !look.usesText
        Repeater {
            model: look.usesText ? 0 : indicator.count
            delegate: Item {
                id: slot
                required property int index
                readonly property bool isCurrent: index === indicator.current
                width: Sizes.f(10)
                height: Sizes.f(10)
                Rectangle {
                    anchors.centerIn: parent
                    width: slot.isCurrent ? Sizes.f(10) : Sizes.f(look.otherSize)
                    height: width
                    radius: width / 2
                    color: slot.isCurrent ? look.currentColor : look.otherColor
                    border.width: slot.isCurrent ? 0 : look.otherBorderWidth
                    border.color: look.otherBorder
                }
            }
        }
    }

    Text {
        id: pill
        anchors.centerIn: parent
        visible: look.usesText
        width: Sizes.f(50)
        height: Sizes.f(20)
        text: look.text
        color: look.textColor
        font.pixelSize: Sizes.f(12)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
