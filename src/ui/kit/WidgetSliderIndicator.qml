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
    implicitWidth: (look.usesText ? pill.width : dots.implicitWidth) + 2 * Sizes.indicatorPadding
    implicitHeight: (look.usesText ? pill.height : dots.implicitHeight) + 2 * Sizes.indicatorPadding
    width: implicitWidth
    height: implicitHeight

    Row {
        id: dots
        objectName: "sliderIndicatorDots"
        anchors.centerIn: parent
        spacing: Sizes.indicatorDotGap
        visible: !look.usesText
        Repeater {
            model: look.usesText ? 0 : look.count
            delegate: Item {
                id: slot
                required property int index
                readonly property bool isCurrent: index === look.current
                width: Sizes.indicatorDotSize
                height: Sizes.indicatorDotSize
                Rectangle {
                    anchors.centerIn: parent
                    width: slot.isCurrent ? Sizes.indicatorDotSize : look.otherSize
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
        width: Sizes.indicatorPillWidth
        height: Sizes.indicatorPillHeight
        radius: Sizes.indicatorPillRadius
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
