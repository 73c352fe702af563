import QtQuick

// A titled block of the debug screen: a white title over a faint panel of controls.
Column {
    id: section
    property string title
    default property alias content: panel.data
    spacing: TechnicianSizes.sectionTitleGap

    Text {
        text: section.title
        color: "white"
        font.pixelSize: TechnicianSizes.headingTextSize
        font.bold: true
    }
    Rectangle {
        width: section.width
        height: panel.implicitHeight + 2 * TechnicianSizes.sectionPadding
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
        radius: TechnicianSizes.sectionRadius

        Column {
            id: panel
            x: TechnicianSizes.sectionPadding
            y: TechnicianSizes.sectionPadding
            width: parent.width - 2 * TechnicianSizes.sectionPadding
            spacing: TechnicianSizes.sectionSpacing
        }
    }
}
