import QtQuick
import QtQuick.Window
import GuestScreen.Technician

// Wraps the application's content. With the design overlay on, the content stands in a phone-wide
// column under the Figma picture, above a red control panel.
Item {
    id: root
    default property alias content: holder.data

    WidgetToolsFigmaState { id: figma }

    Item {
        id: stage
        width: parent.width
        height: parent.height - (figma.enabled && figma.isPanelShown ? panel.height : 0)
        clip: figma.enabled

        Item {
            id: holder
            anchors.horizontalCenter: parent.horizontalCenter
            width: figma.enabled ? figma.columnWidth : parent.width
            height: parent.height
            readonly property size size: Qt.size(width, height)
            onSizeChanged: figma.followContent(size, Screen.devicePixelRatio)
        }
        Image {
            objectName: "figmaPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: figma.topOffset
            width: 430
            fillMode: Image.PreserveAspectFit
            visible: figma.enabled && figma.hasImage
            opacity: figma.alpha
            source: figma.imageSource
        }
        TechButton {
            x: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            visible: figma.enabled && !figma.isPanelShown
            text: "↑"
            onClicked: figma.isPanelShown = true
        }
    }

    Rectangle {
        id: panel
        objectName: "figmaPanel"
        anchors.top: stage.bottom
        width: parent.width
        height: controls.implicitHeight + 16
        visible: figma.enabled && figma.isPanelShown
        color: "#c62828"

        Column {
            id: controls
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 6

            Text {
                visible: figma.isLoading
                text: "…"
                color: "white"
                font.pixelSize: 16
            }
            Text {
                objectName: "figmaError"
                visible: !figma.isLoading && !figma.hasImage
                width: parent.width
                text: figma.errorText
                color: "white"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            TechButton {
                visible: figma.hasImage
                outlined: true
                text: "↓"
                onClicked: figma.isPanelShown = false
            }
            Row {
                visible: figma.hasImage
                spacing: 8
                Text { text: "top offset"; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                FigmaNudgeButton { text: "−"; onPressedChanged: pressed ? figma.press(-1) : figma.release() }
                TechSlider { width: controls.width - 260; from: -2000; to: 4000; value: figma.topOffset; onMoved: (value) => { figma.topOffset = value } }
                FigmaNudgeButton { objectName: "figmaPlus"; text: "+"; onPressedChanged: pressed ? figma.press(1) : figma.release() }
            }
            Row {
                visible: figma.hasImage
                spacing: 8
                Text { text: "alpha " + figma.alphaText; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                TechSlider { width: controls.width - 120; from: 0; to: 1; stepSize: 0.01; value: figma.alpha; onMoved: (value) => { figma.alpha = value } }
            }
        }
    }
}
