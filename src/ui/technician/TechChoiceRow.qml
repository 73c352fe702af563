pragma ComponentBehavior: Bound

import QtQuick

// A row of exclusive choices; the chosen one stands on red. On a narrow screen the choices wrap.
Flow {
    id: row
    property var choices: []
    property string chosen
    signal choose(string choice)
    spacing: TechnicianSizes.controlGap

    Repeater {
        model: row.choices
        delegate: TechButton {
            required property string modelData
            objectName: "choice_" + modelData
            text: modelData
            outlined: modelData !== row.chosen
            onClicked: row.choose(modelData)
        }
    }
}
