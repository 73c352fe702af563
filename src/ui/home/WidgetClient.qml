import QtQuick
import GuestScreen.Kit
import GuestScreen.Home

// The known client's panel: picture, greeting and name, the points, and a closing text below a line.
Rectangle {
    id: client
    visible: clientState.shown
    implicitHeight: clientState.tall ? Sizes.clientTallHeight : Sizes.clientHeight
    radius: Sizes.panelRadius
    color: clientState.cardColor

    WidgetClientState { id: clientState }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Sizes.marginX
        anchors.rightMargin: Sizes.marginX
        anchors.topMargin: Sizes.marginY
        anchors.bottomMargin: Sizes.marginY

        Row {
            id: top
            width: parent.width
            spacing: Sizes.rowGapX

            WidgetProfileImage {
                id: avatar
                size: Sizes.avatarSize
                maskColor: client.color
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: top.width - avatar.width - top.spacing - (points.visible ? points.width + pointsLine.width + 2 * top.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: clientState.greetingLabel
                    color: clientState.textColor
                    font: clientState.labelFont
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "clientName"
                    width: parent.width
                    text: clientState.name
                    color: clientState.textColor
                    font: clientState.nameFont
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            WidgetAppDivider {
                id: pointsLine
                isVertical: true
                visible: clientState.showPoints
                height: avatar.height
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                id: points
                objectName: "clientPoints"
                visible: clientState.showPoints
                width: Math.min(Math.max(pointsLabel.implicitWidth, pointsText.implicitWidth), top.width * 0.35)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: pointsLabel
                    width: parent.width
                    text: clientState.pointsLabel
                    color: clientState.textColor
                    font: clientState.labelFont
                    elide: Text.ElideRight
                }
                Text {
                    id: pointsText
                    objectName: "clientPointsText"
                    width: parent.width
                    text: clientState.pointsText
                    color: clientState.textColor
                    font: clientState.nameFont
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }

        WidgetAppDivider {
            id: bottomLine
            visible: clientState.bottomText !== ""
            anchors.top: top.bottom
            anchors.topMargin: Sizes.marginY
            width: parent.width
        }
        Text {
            objectName: "clientBottomText"
            visible: clientState.bottomText !== ""
            anchors.top: bottomLine.bottom
            anchors.topMargin: Sizes.marginY
            anchors.bottom: parent.bottom
            width: parent.width
            text: clientState.bottomText
            color: clientState.textColor
            font: clientState.nameFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }
}
