pragma ComponentBehavior: Bound
import QtQuick
import GuestScreen.Kit

// Which of `count` pages shows: circles for a few pages, a "3 / 7" pill for many, nothing for one.
Rectangle {
    id: indicator
    property alias count: look.count
    property alias current: look.current
    property alias circleLimit: look.circleLimit

    WidgetSliderIndicatorState { id: look }

    visible: look.shown
    color: look.containerColor
    radius: look.containerRadius
    implicitWidth: (look.usesText ? pill.width : dots.implicitWidth) + 10
    implicitHeight: (look.usesText ? pill.height : dots.implicitHeight) + 10
    width: implicitWidth
    height: implicitHeight

    Row {
        id: dots
        objectName: "sliderIndicatorDots"
        anchors.centerIn: parent
        spacing: 5
        visible: !look.usesText
        Repeater {
            model: look.usesText ? 0 : look.count
            delegate: Item {
                id: slot
                required property int index
                readonly property bool isCurrent: index === look.current
                width: 10
                height: 10
                Rectangle {
                    anchors.centerIn: parent
                    width: slot.isCurrent ? 10 : look.otherSize
                    height: width
                    radius: width / 2
                    color: slot.isCurrent ? look.currentColor : look.otherColor
                    border.width: slot.isCurrent ? 0 : look.otherBorderWidth
                    border.color: look.otherBorder
                }
            }
        }
    }

    Rectangle {
        id: pill
        objectName: "sliderIndicatorPill"
        anchors.centerIn: parent
        visible: look.usesText
        width: 50
        height: 20
        radius: 12
        color: look.pillColor

        Text {
            anchors.fill: parent
            text: look.text
            color: look.textColor
            font: look.textFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
