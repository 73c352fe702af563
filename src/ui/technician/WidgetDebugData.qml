pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Technician

// A payload as a tree: item keys, `name: value` lines and list names that open and close on a tap.
Column {
    id: tree
    property alias payload: debugData.payload
    property alias searchText: debugData.searchText
    property int keySize: TechnicianSizes.headingTextSize
    property int valueSize: TechnicianSizes.textSize
    spacing: TechnicianSizes.treeRowGap

    WidgetDebugDataState { id: debugData }

    Repeater {
        model: debugData.rows
        delegate: Rectangle {
            id: row
            required property int index
            required property int kind
            required property string rowText
            required property int depth
            required property bool expanded
            required property bool marked
            objectName: "debugDataRow"
            x: depth * TechnicianSizes.treeIndent
            width: tree.width - x
            height: label.implicitHeight + 2 * TechnicianSizes.treeRowPadding
            radius: TechnicianSizes.controlRadius
            color: marked ? Qt.rgba(1, 0, 0, 0.3) : "transparent"
            border.width: depth > 0 ? 1 : 0
            border.color: Qt.rgba(1, 1, 1, 0.1)

            Text {
                id: label
                x: TechnicianSizes.treeRowPadding
                y: TechnicianSizes.treeRowPadding
                width: parent.width - 2 * TechnicianSizes.treeRowPadding
                text: (row.kind === DebugDataRows.List ? (row.expanded ? "▾ " : "▸ ") : "") + row.rowText
                textFormat: Text.RichText
                wrapMode: Text.WrapAnywhere
                font.pixelSize: row.kind === DebugDataRows.Key ? tree.keySize : tree.valueSize
            }
            // A list's name takes its own taps, so the entry around the tree keeps its state.
            MouseArea {
                anchors.fill: parent
                enabled: row.kind === DebugDataRows.List
                onClicked: debugData.rows.toggle(row.index)
            }
        }
    }
}
