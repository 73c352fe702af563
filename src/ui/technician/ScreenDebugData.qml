import QtQuick
import GuestScreen.Kit
import GuestScreen.Technician

// The debug data screen: back, the payload's title, the export and the search over the tree.
Rectangle {
    id: screen
    objectName: "screenDebugData"
    color: "black"
    property alias payload: inspector.payload

    ScreenDebugDataState { id: inspector }

    MouseArea { anchors.fill: parent } // taps never reach the screens below

    Column {
        id: header
        x: TechnicianSizes.dataMargin
        y: TechnicianSizes.dataMargin
        width: parent.width - 2 * TechnicianSizes.dataMargin
        spacing: TechnicianSizes.dataSpacing

        MessageBarSpace {}
        Item {
            width: parent.width
            height: TechnicianSizes.controlHeight
            TechButton { objectName: "screenDebugDataBack"; text: "←"; outlined: true; onClicked: inspector.back() }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: inspector.title
                color: "white"
                font.pixelSize: TechnicianSizes.headingTextSize
            }
        }
        Row {
            width: parent.width
            spacing: TechnicianSizes.dataSpacing
            TechButton { objectName: "screenDebugDataShare"; text: "⇪"; outlined: true; onClicked: inspector.onShareTap() }
            TechField {
                objectName: "screenDebugDataSearch"
                width: parent.width - TechnicianSizes.dataSearchRoom
                label: "Поиск"
                onEdited: (text) => { inspector.searchText = text }
            }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.topMargin: TechnicianSizes.dataMargin
        anchors.bottom: parent.bottom
        x: TechnicianSizes.dataMargin
        width: parent.width - 2 * TechnicianSizes.dataMargin
        contentHeight: tree.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        WidgetDebugData {
            id: tree
            width: parent.width
            payload: inspector.payload
            searchText: inspector.searchText
            keySize: TechnicianSizes.headingTextSize
            valueSize: TechnicianSizes.textSize
        }
    }
}
