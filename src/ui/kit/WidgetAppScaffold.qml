import QtQuick

// A page: its body over the background colour.
Rectangle {
    id: scaffold
    property color backgroundColor
    color: backgroundColor
}
