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
            width: TechnicianSizes.figmaPictureWidth
            fillMode: Image.PreserveAspectFit
            visible: figma.enabled && figma.hasImage
            opacity: figma.alpha
            source: figma.imageSource
        }
        TechButton {
            x: TechnicianSizes.figmaButtonInset
            anchors.bottom: parent.bottom
            anchors.bottomMargin: TechnicianSizes.figmaButtonInset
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
        height: controls.implicitHeight + 2 * TechnicianSizes.figmaPanelPadding
        visible: figma.enabled && figma.isPanelShown
        color: "#c62828"

        Column {
            id: controls
            x: TechnicianSizes.figmaPanelPadding
            y: TechnicianSizes.figmaPanelPadding
            width: parent.width - 2 * TechnicianSizes.figmaPanelPadding
            spacing: TechnicianSizes.figmaPanelSpacing

            Text {
                visible: figma.isLoading
                text: "…"
                color: "white"
                font.pixelSize: TechnicianSizes.textSize
            }
            Text {
                objectName: "figmaError"
                visible: !figma.isLoading && !figma.hasImage
                width: parent.width
                text: figma.errorText
                color: "white"
                font.pixelSize: TechnicianSizes.smallTextSize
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
                spacing: TechnicianSizes.controlGap
                Text { text: "top offset"; color: "white"; font.pixelSize: TechnicianSizes.smallTextSize; anchors.verticalCenter: parent.verticalCenter }
                FigmaNudgeButton { text: "−"; onPressedChanged: pressed ? figma.press(-1) : figma.release() }
                TechSlider { width: controls.width - TechnicianSizes.figmaOffsetSliderRoom; from: TechnicianSizes.figmaOffsetMin; to: TechnicianSizes.figmaOffsetMax; value: figma.topOffset; onMoved: (value) => { figma.topOffset = value } }
                FigmaNudgeButton { objectName: "figmaPlus"; text: "+"; onPressedChanged: pressed ? figma.press(1) : figma.release() }
            }
            Row {
                visible: figma.hasImage
                spacing: TechnicianSizes.controlGap
                Text { text: "alpha " + figma.alphaText; color: "white"; font.pixelSize: TechnicianSizes.smallTextSize; anchors.verticalCenter: parent.verticalCenter }
                TechSlider { width: controls.width - TechnicianSizes.figmaAlphaSliderRoom; from: 0; to: 1; stepSize: 0.01; value: figma.alpha; onMoved: (value) => { figma.alpha = value } }
            }
        }
    }
}
