pragma ComponentBehavior: Bound
import QtQuick
import GuestScreen.Kit
import GuestScreen.Promo

// The carousel of recommended dishes and promotions under the guest's greeting, endlessly round, with
// the page indicator over the pages.
Item {
    id: bar
    // The colour around the carousel, which its rounded corners show.
    property color maskColor
    visible: barState.shown

    WidgetPromoBarState {
        id: barState
        onJumpRequested: (page) => pager.positionViewAtIndex(page, ListView.Beginning)
        onMoveRequested: (page) => { move.to = page * pager.width; move.restart() }
    }
    AutoSizeGroup { id: nameSizes }

    // Fetches every picture ahead, so pages show without a loading gap; the cards decode theirs at the same
    // width, so each picture is held once.
    Repeater {
        model: barState.preloadSources
        delegate: Image {
            required property url modelData
            required property int index
            visible: false
            source: modelData
            sourceSize.width: box.width
            onStatusChanged: if (status === Image.Error) barState.preloadFailed(index)
        }
    }

    Item {
        id: box
        objectName: "promoBox"
        width: Math.floor(Math.min(barState.boxSize, bar.width))
        height: Math.floor(Math.min(barState.boxSize, bar.height))
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom

        ListView {
            id: pager
            objectName: "promoPager"
            anchors.fill: parent
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            interactive: barState.count > 1
            model: barState.pageCount
            onContentXChanged: if (width > 0) barState.pagePosition = (contentX - originX) / width
            // A new size, a new number of pages or a showing keeps the page in view, once laid out.
            onWidthChanged: keepPage.restart()
            onCountChanged: keepPage.restart()
            onVisibleChanged: keepPage.restart()

            Timer {
                id: keepPage
                interval: 0
                onTriggered: pager.positionViewAtIndex(barState.visiblePage, ListView.Beginning)
            }

            delegate: Item {
                id: page
                required property int index
                // Read again whenever the carousel's lists change.
                readonly property var info: barState.pages[barState.itemOf(index)]
                readonly property bool showsPromotion: info !== undefined && info.isPromotion
                readonly property bool showsDishes: info !== undefined && !info.isPromotion
                width: pager.width
                height: pager.height
                // Only pages in view draw: at rest a neighbour's edge would otherwise bleed into the clip's
                // last pixel where the carousel sits on a fractional pixel.
                visible: x < pager.contentX + pager.width && x + width > pager.contentX

                Item {
                    id: content
                    anchors.fill: parent
                    anchors.leftMargin: barState.boxPaddingX
                    anchors.rightMargin: barState.boxPaddingX
                    anchors.topMargin: barState.boxPaddingY
                    anchors.bottomMargin: barState.boxPaddingY

                    // One of the two, as the page's item is a promotion or dishes.
                    Repeater {
                        model: page.showsPromotion ? 1 : 0
                        delegate: WidgetPromo {
                            objectName: "promoCard"
                            width: content.width
                            height: content.height
                            promotionIndex: page.info?.promotionIndex ?? -1 // the page goes before its card
                            isSingle: barState.singlePromotion
                            pictureWidth: box.width
                        }
                    }

                    Item {
                        id: dishes
                        objectName: "promoDishes"
                        anchors.fill: parent
                        anchors.bottomMargin: barState.recommendationsBottom
                        visible: page.showsDishes

                        Repeater {
                            model: page.showsDishes ? barState.cardRects(page.info.item, dishes.width, dishes.height) : []
                            delegate: WidgetRecommendation {
                                required property rect modelData
                                required property int index
                                x: modelData.x
                                y: modelData.y
                                width: modelData.width
                                height: modelData.height
                                recommendationIndex: page.info.firstRecommendation + index
                                isSingle: page.info.recommendationCount === 1
                                sizeGroup: nameSizes
                                maskColor: bar.maskColor
                                pictureWidth: box.width
                            }
                        }
                    }
                }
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
            objectName: "promoIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: barState.indicatorOffset
            count: barState.count
            current: barState.currentIndex
            circleLimit: 6
        }

        RoundedCorners {
            anchors.fill: parent
            radius: barState.radius
            color: bar.maskColor
        }
    }
}
