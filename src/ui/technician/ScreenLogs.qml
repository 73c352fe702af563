pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit
import GuestScreen.Technician

// The log viewer: back, save, filter chips and search above the entries, newest first.
Rectangle {
    id: screen
    objectName: "screenLogs"
    color: "black"
    property alias filters: logs.filters

    ScreenLogsState { id: logs }
    Component.onCompleted: logs.load()

    MouseArea { anchors.fill: parent } // taps never reach the screens below

    Column {
        id: header
        x: TechnicianSizes.logsMargin
        y: TechnicianSizes.logsMargin
        width: parent.width - 2 * TechnicianSizes.logsMargin
        spacing: TechnicianSizes.controlGap

        MessageBarSpace {}
        Row {
            spacing: TechnicianSizes.controlGap
            TechButton { objectName: "screenLogsBack"; text: "←"; outlined: true; onClicked: logs.back() }
            TechButton {
                objectName: "screenLogsSave"
                text: "⇪"
                outlined: true
                onClicked: { savePath.text = logs.onShareTap(); saveDialog.visible = true }
            }
        }
        Flow {
            width: parent.width
            spacing: TechnicianSizes.chipGap
            Repeater {
                model: logs.chips
                delegate: Rectangle {
                    id: chip
                    required property int index
                    required property var modelData
                    objectName: "screenLogsChip"
                    width: chipText.implicitWidth + 2 * TechnicianSizes.chipPaddingX
                    height: TechnicianSizes.chipHeight
                    radius: height / 2
                    color: modelData.state === "include" ? "#2e7d32" : modelData.state === "exclude" ? "#c62828" : "transparent"
                    border.width: TechnicianSizes.chipBorder
                    border.color: "white"
                    Text { id: chipText; anchors.centerIn: parent; text: chip.modelData.text; color: "white"; font.pixelSize: TechnicianSizes.smallTextSize }
                    PressArea {
                        anchors.fill: parent
                        onTapped: logs.onFilterTap(chip.index)
                        onLongPressed: logs.onFilterLongTap(chip.index)
                    }
                }
            }
        }
        TechField {
            objectName: "screenLogsSearch"
            width: parent.width
            label: "Поиск"
            onEdited: (text) => { logs.searchText = text }
        }
    }

    ListView {
        id: list
        objectName: "screenLogsList"
        anchors.top: header.bottom
        anchors.topMargin: TechnicianSizes.logsMargin
        anchors.bottom: parent.bottom
        x: TechnicianSizes.logsMargin
        width: parent.width - 2 * TechnicianSizes.logsMargin
        clip: true
        spacing: TechnicianSizes.logsSpacing
        model: logs.entries
        delegate: Item {
            id: entry
            required property int index
            required property string dateText
            required property color dateColor
            required property string bodyText
            required property bool expanded
            required property bool isRequest
            required property var payload
            objectName: "screenLogsEntry"
            width: list.width
            height: content.implicitHeight

            // Under the entry's own buttons and tree, which take their presses first.
            PressArea {
                anchors.fill: parent
                onTapped: logs.toggle(entry.index)
                onLongPressed: logs.onItemCopyTap(entry.index)
            }
            Column {
                id: content
                width: parent.width
                spacing: TechnicianSizes.entryLineGap

                Row {
                    anchors.right: parent.right
                    spacing: TechnicianSizes.controlGap
                    visible: entry.expanded
                    TechButton { objectName: "screenLogsCopy"; text: "Копировать"; outlined: true; onClicked: logs.onItemCopyTap(entry.index) }
                    TechButton { text: "Отправить"; outlined: true; onClicked: logs.onShareItemTap(entry.index) }
                }
                Row {
                    width: parent.width
                    spacing: TechnicianSizes.entryTimeGap
                    Text {
                        id: time
                        width: TechnicianSizes.entryTimeWidth
                        text: entry.dateText
                        color: entry.dateColor
                        font.pixelSize: TechnicianSizes.smallTextSize
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "screenLogsBody"
                        width: parent.width - time.width - TechnicianSizes.entryTimeGap
                        text: entry.bodyText
                        textFormat: Text.RichText
                        font.pixelSize: TechnicianSizes.smallTextSize
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: entry.expanded ? 100000 : 6
                        elide: Text.ElideRight
                    }
                }
                Rectangle {
                    visible: entry.isRequest && entry.expanded
                    width: parent.width
                    height: visible ? tree.implicitHeight + 2 * TechnicianSizes.entryTreeInset : 0
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.3)
                    WidgetDebugData {
                        id: tree
                        objectName: "screenLogsTree"
                        x: TechnicianSizes.entryTreeInset
                        y: TechnicianSizes.entryTreeInset
                        width: parent.width - 2 * TechnicianSizes.entryTreeInset
                        payload: entry.payload
                        searchText: logs.searchText
                        keySize: TechnicianSizes.smallTextSize
                        valueSize: TechnicianSizes.smallTextSize
                    }
                }
            }
        }
    }

    // The save dialog: where every line goes, as the user corrects it.
    Rectangle {
        id: saveDialog
        objectName: "screenLogsSaveDialog"
        visible: false
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.8)
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * TechnicianSizes.saveDialogMargin, TechnicianSizes.saveDialogMaxWidth)
            spacing: TechnicianSizes.saveDialogSpacing
            Text { text: "Please select an output file:"; color: "white"; font.pixelSize: TechnicianSizes.dialogTitleTextSize }
            TechField { id: savePath; width: parent.width; label: "" }
            Row {
                spacing: TechnicianSizes.controlGap
                TechButton { text: "Сохранить"; onClicked: if (logs.saveAll(savePath.text)) saveDialog.visible = false }
                TechButton { text: "Отмена"; outlined: true; onClicked: saveDialog.visible = false }
            }
        }
    }
}
