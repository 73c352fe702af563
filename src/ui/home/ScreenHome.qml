import QtQuick
import GuestScreen.Kit
import GuestScreen.Home

// The only screen the guest sees: the idle slideshow, or the guest's panel beside the order with the
// payment dialog over both. A double tap anywhere shows the settings controls for a while. The
// promotions, the order and the payment dialog are other groups' panels, which the shell puts in.
WidgetAppScaffold {
    id: home
    objectName: "HomeScreen_ScaffoldKey"
    backgroundColor: homeState.panelColor

    ScreenHomeState { id: homeState }

    property alias promoContent: promoArea.data
    property alias orderContent: orderSlot.data
    property alias paymentContent: paymentSlot.data
    readonly property alias panelColor: homeState.panelColor
    readonly property alias settingsVisible: homeState.settingsVisible

    // The link to the terminal starts once the first frame is on screen.
    property bool firstFrameSeen: false
    Connections {
        target: home.Window.window
        enabled: !home.firstFrameSeen
        function onFrameSwapped() {
            home.firstFrameSeen = true
            homeState.onFirstFrame()
        }
    }

    // Everything on the screen sits in it: a double tap anywhere is seen, and every button and list
    // still takes its own presses.
    DoubleTapArea {
        anchors.fill: parent
        onDoubleTapped: homeState.onDoubleTap()

        Item {
            id: panels
            objectName: "homePanels"
            anchors.fill: parent
            visible: !homeState.idle

            Rectangle {
                id: leftPanel
                objectName: "homeLeftPanel"
                width: Math.round(parent.width * homeState.leftShare)
                height: parent.height
                color: homeState.panelColor
                clip: true

                Item {
                    id: guest
                    anchors.top: parent.top
                    anchors.topMargin: Sizes.marginY
                    anchors.left: parent.left
                    anchors.leftMargin: Sizes.marginX
                    anchors.right: parent.right
                    anchors.rightMargin: Sizes.marginX
                    height: homeState.clientVisible ? clientPanel.height : anonymPanel.height

                    // Each shows itself only when it has something to show; at most one does.
                    WidgetClient {
                        id: clientPanel
                        objectName: "homeClient"
                        width: parent.width
                        height: implicitHeight
                    }
                    WidgetAnonym {
                        id: anonymPanel
                        objectName: "homeAnonym"
                        width: parent.width
                        height: implicitHeight
                    }
                }

                // The promotion carousel's place: the rest of the panel, down to a margin above its bottom.
                Item {
                    id: promoSlot
                    objectName: "promoSlot"
                    anchors.top: guest.bottom
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Sizes.marginY
                    anchors.left: parent.left
                    anchors.right: parent.right

                    Item {
                        id: promoArea
                        anchors.fill: parent
                        anchors.leftMargin: Sizes.marginX
                        anchors.rightMargin: Sizes.marginX
                        anchors.topMargin: Sizes.marginY
                    }
                }
            }

            Item {
                id: orderSlot
                objectName: "orderSlot"
                x: leftPanel.width
                width: parent.width - leftPanel.width
                height: parent.height
            }

            Item {
                id: paymentSlot
                objectName: "paymentSlot"
                anchors.fill: parent
                visible: homeState.paymentVisible
            }
        }

        WidgetIdle {
            objectName: "homeIdle"
            anchors.fill: parent
            visible: homeState.idle
            active: homeState.idle
            onImageDropped: homeState.rebuild()
        }

        // The two-panel view's icon; the slideshow shows its own.
        DebugOverlay {
            objectName: "homeDebugOverlay"
            anchors.fill: parent
            z: 2
            visible: !homeState.idle
            payloadSource: homeState
        }
    }
}
