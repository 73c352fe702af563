import QtQuick
import GuestScreen.Kit

// A dialog on the navigator's stack: a dimmed backdrop named after the route for assistive tools, the
// content on a rounded card that scrolls when it is taller than the room below the top offset, a close
// button when cancelable, and the debug overlay.
FocusScope {
    id: dialog
    required property ToolsNavigator navigator
    required property int routeId
    required property string routeName
    required property bool isCancelable
    required property url content
    required property var contentProperties
    readonly property real topOffset: Sizes.dialogTopOffset
    focus: true

    function dismiss(result) { if (dialog.isCancelable) dialog.navigator.close(dialog.routeId, result) }

    Keys.onEscapePressed: dialog.dismiss(undefined)
    Keys.onBackPressed: dialog.dismiss(undefined)

    KitLook { id: look }

    Rectangle {
        anchors.fill: parent
        color: look.dialogBarrier
    }
    MouseArea {
        objectName: "WidgetGeneralDialog_background"
        anchors.fill: parent
        Accessible.role: Accessible.Pane
        Accessible.name: dialog.routeName
        onClicked: dialog.dismiss(true)
    }

    Rectangle {
        id: card
        objectName: "WidgetGeneralDialog_card"
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.topOffset + (dialog.height - dialog.topOffset - height) / 2
        width: Math.min(body.implicitWidth, dialog.width - 2 * Sizes.cardWindowMargin)
        height: Math.min(body.height, dialog.height - dialog.topOffset)
        radius: Sizes.cardRadius
        color: look.cardColor
        clip: true
        antialiasing: true

        MouseArea { anchors.fill: parent } // taps on the card never reach the backdrop

        Flickable {
            id: scroller
            objectName: "WidgetGeneralDialog_scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Loader {
                id: body
                width: card.width
                focus: true
                Component.onCompleted: setSource(dialog.content, dialog.contentProperties)
            }
        }

        WidgetAppIcon {
            objectName: "WidgetGeneralDialog_Close"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Sizes.cardCloseInset
            visible: dialog.isCancelable
            asset: "assets/icons/close.32.svg"
            iconWidth: Sizes.iconSize
            onTapped: dialog.dismiss(true)
        }
    }

    DebugOverlay { anchors.fill: parent }
}
