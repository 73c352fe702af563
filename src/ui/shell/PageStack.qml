pragma ComponentBehavior: Bound

import QtQuick

// Renders the navigator's pages; the top page fades (or slides) in above the ones below.
Item {
    id: stack
    required property var navigator

    Repeater {
        model: stack.navigator.pages
        delegate: Loader {
            id: page
            required property var modelData
            required property int index
            readonly property bool isTop: index === stack.navigator.pages.length - 1
            width: stack.width
            height: stack.height
            visible: isTop || index === stack.navigator.pages.length - 2
            Component.onCompleted: setSource(modelData.source, modelData.properties)

            opacity: 0
            x: modelData.slide ? stack.width : 0
            Component.onDestruction: {}
            states: State {
                name: "shown"
                when: page.status === Loader.Ready
                PropertyChanges { target: page; opacity: 1; x: 0 }
            }
            transitions: Transition {
                NumberAnimation { properties: "opacity,x"; duration: 300; easing.type: Easing.OutCubic }
            }
        }
    }
}
