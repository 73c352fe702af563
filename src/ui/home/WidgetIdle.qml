pragma ComponentBehavior: Bound
import QtQuick
import GuestScreen.Kit
import GuestScreen.Home

// The idle slideshow: greeting images page after page, endlessly, with the page dots below.
Rectangle {
    id: idle
    color: "black"
    property alias active: idleState.active
    // Pictures are decoded at the size of a page, however large they are sent.
    readonly property size pageSize: Qt.size(width, height)
    signal imageDropped()

    WidgetIdleState {
        id: idleState
        onImageDropped: idle.imageDropped()
        onJumpRequested: (page) => pager.positionViewAtIndex(page, ListView.Beginning)
        onMoveRequested: (page) => { move.to = page * pager.width; move.restart() }
    }

    // The slideshow carries its own debug icon, which shows an empty payload.
    DebugOverlay {
        objectName: "idleDebugOverlay"
        anchors.fill: parent
        payloadSource: idleState

        // Loads every greeting image ahead, so pages show without a loading gap.
        Repeater {
            model: idleState.images
            delegate: Image {
                required property string modelData
                visible: false
                sourceSize.width: idle.width
                sourceSize.height: idle.height
                source: idleState.sourceOf(modelData, idle.pageSize)
                onStatusChanged: if (status === Image.Error) idleState.imageFailed(modelData, false)
            }
        }

        ListView {
            id: pager
            objectName: "idlePager"
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            model: idleState.pageCount
            onContentXChanged: idleState.pagePosition = width > 0 ? (contentX - originX) / width : 0
            delegate: Image {
                required property int index
                width: pager.width
                height: pager.height
                fillMode: Image.PreserveAspectCrop
                readonly property string url: idleState.count > 0 ? idleState.imageUrl(index) : ""
                // The same size as the loading ahead, so a page finds its picture already decoded.
                sourceSize.width: idle.width
                sourceSize.height: idle.height
                source: idleState.sourceOf(url, idle.pageSize)
                onStatusChanged: if (status === Image.Error) idleState.imageFailed(url, true)
            }

            NumberAnimation {
                id: move
                target: pager
                property: "contentX"
                duration: Motion.slideFade
                easing.type: Easing.InOutQuad
            }
        }

        WidgetSliderIndicator {
            objectName: "idleIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Sizes.marginY
            count: idleState.count
            current: idleState.currentIndex
            circleLimit: 6
        }
    }
}
