pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit
import GuestScreen.Shell

// Renders the navigator's stack: a page fades (or slides) in above the ones below, a general
// dialog fades in over them in 200 ms.
Item {
    id: stack
    required property ToolsNavigator navigator

    NavigatorPages { id: pages; navigator: stack.navigator }

    Repeater {
        model: pages
        delegate: Loader {
            id: page
            required property int routeId
            required property string routeName
            required property url pageSource
            required property var pageProperties
            required property bool slide
            required property bool dialog
            required property bool cancelable
            required property bool shown
            objectName: "route_" + routeName
            width: stack.width
            height: stack.height
            visible: shown
            focus: true
            // The dialogs' frame is a file of the dialogs' module, beside this one's in the resources.
            Component.onCompleted: {
                if (dialog)
                    setSource(Qt.resolvedUrl("../Dialogs/WidgetGeneralDialog.qml"), {
                        navigator: stack.navigator, routeId: routeId, routeName: routeName, isCancelable: cancelable,
                        content: pageSource, contentProperties: pageProperties })
                else
                    setSource(pageSource, pageProperties)
            }

            opacity: 0
            x: slide ? stack.width : 0
            states: State {
                name: "shown"
                when: page.status === Loader.Ready
                PropertyChanges { target: page; opacity: 1; x: 0 }
            }
            transitions: Transition {
                NumberAnimation { properties: "opacity,x"; duration: page.dialog ? Motion.dialogFade : Motion.pageSlide; easing.type: Easing.OutCubic }
            }
        }
    }
}
