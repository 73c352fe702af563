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
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        MessageBarSpace {}
        Item {
            width: parent.width
            height: 40
            TechButton { objectName: "screenDebugDataBack"; text: "←"; outlined: true; onClicked: inspector.back() }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: inspector.title
                color: "white"
                font.pixelSize: 20
            }
        }
        Row {
            width: parent.width
            spacing: 12
            TechButton { objectName: "screenDebugDataShare"; text: "⇪"; outlined: true; onClicked: inspector.onShareTap() }
            TechField {
                objectName: "screenDebugDataSearch"
                width: parent.width - 80
                label: "Поиск"
                onEdited: (text) => { inspector.searchText = text }
            }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        contentHeight: tree.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        WidgetDebugData {
            id: tree
            width: parent.width
            payload: inspector.payload
            searchText: inspector.searchText
            keySize: 20
            valueSize: 16
        }
    }
}
