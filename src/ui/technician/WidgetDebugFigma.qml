import QtQuick
import GuestScreen.Technician

// The design overlay's block on the debug screen: the frame link and the overlay switch.
Column {
    id: block
    spacing: TechnicianSizes.sectionSpacing

    WidgetDebugFigmaState { id: figma }

    TechField {
        objectName: "figmaUrl"
        width: block.width
        label: "Ссылка на макет Figma (весь экран с рамкой)"
        text: figma.url
        inputHints: Qt.ImhUrlCharactersOnly
        onEdited: (text) => { figma.url = text }
    }
    TechSwitch {
        objectName: "figmaEnabled"
        width: block.width
        text: "Накладывать макет"
        checked: figma.enabled
        onToggled: (value) => { figma.enabled = value }
    }
}
