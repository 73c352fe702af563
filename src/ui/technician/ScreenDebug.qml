pragma ComponentBehavior: Bound

import QtQuick
import GuestScreen.Kit
import GuestScreen.Technician

// The technician's debug screen: a scrolling column of sections on a dark grey page.
Rectangle {
    id: screen
    objectName: "screenDebug"
    color: "#303030"

    ScreenDebugState {
        id: debug
        onCloseRequested: screen.Window.window.close()
    }

    // Taps on the page never reach the screens below it.
    MouseArea { anchors.fill: parent }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * TechnicianSizes.debugMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: TechnicianSizes.debugMargin
            y: TechnicianSizes.debugMargin
            width: Math.min(screen.width - 2 * TechnicianSizes.debugMargin, TechnicianSizes.debugMaxWidth)
            spacing: TechnicianSizes.debugSpacing

            MessageBarSpace { objectName: "screenDebugMessageSpace" }
            Rectangle {
                objectName: "screenDebugBack"
                width: TechnicianSizes.controlHeight
                height: TechnicianSizes.controlHeight
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.08)
                Text { anchors.centerIn: parent; text: "←"; color: "white"; font.pixelSize: TechnicianSizes.backGlyphTextSize }
                MouseArea { anchors.fill: parent; onClicked: debug.back() }
            }

            TechButton { objectName: "screenDebugLogs"; text: "Логи"; onClicked: debug.openLogs() }

            TechSection {
                width: column.width
                title: "Конфиг"

                Text { text: debug.presetLine; color: "white"; font.pixelSize: TechnicianSizes.textSize }
                TechChoiceRow {
                    objectName: "screenDebugDesignTypes"
                    width: parent.width
                    choices: debug.designTypes
                    chosen: debug.designType
                    onChoose: (choice) => debug.chooseDesignType(choice)
                }
                Text { text: debug.themeLine; color: "white"; font.pixelSize: TechnicianSizes.textSize }
                TechChoiceRow {
                    objectName: "screenDebugColorThemes"
                    width: parent.width
                    choices: debug.colorThemes
                    chosen: debug.colorTheme
                    onChoose: (choice) => debug.chooseColorTheme(choice)
                }
                TechSwitch {
                    objectName: "screenDebugDefaultConfig"
                    width: parent.width
                    text: "Использовать стандартный конфиг"
                    checked: debug.useDefaultConfig
                    onToggled: (value) => debug.setUseDefaultConfig(value)
                }
                Column {
                    width: parent.width
                    spacing: TechnicianSizes.sectionSpacing
                    visible: !debug.useDefaultConfig

                    TechField {
                        objectName: "screenDebugUrl"
                        width: parent.width
                        label: "Url"
                        text: debug.devUrl
                        inputHints: Qt.ImhUrlCharactersOnly
                        onEdited: (text) => { debug.devUrl = text }
                    }
                    TechField {
                        objectName: "screenDebugSecret"
                        width: parent.width
                        label: "Secret"
                        secret: true
                        text: debug.devSecret
                        onEdited: (text) => { debug.devSecret = text }
                    }
                    TechButton { objectName: "screenDebugLoadConfig"; text: "Загрузить конфиг"; onClicked: debug.loadBuildConfig() }
                    TechButton {
                        visible: debug.canUseBuiltInConfig
                        text: "Использовать встроенный конфиг"
                        onClicked: debug.useBuiltInConfig()
                    }
                }
            }

            TechSection {
                width: column.width
                title: "Figma"
                WidgetDebugFigma { width: parent.width }
            }

            TechSection {
                width: column.width
                title: "Замедление запросов"

                TechSwitch {
                    objectName: "screenDebugSlowRequests"
                    width: parent.width
                    text: "Замедлять запросы"
                    checked: debug.slowRequests
                    onToggled: (value) => debug.setSlowRequests(value)
                }
                TechField {
                    width: parent.width
                    label: "url или его часть"
                    text: debug.slowRequestsUrl
                    onEdited: (text) => { debug.slowRequestsUrl = text }
                }
                TechField {
                    objectName: "screenDebugSlowMs"
                    width: parent.width
                    label: "Миллисекунды (1сек = 1000мс)"
                    text: debug.slowRequestsMs
                    inputHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    onEdited: (text) => { debug.slowRequestsMs = text }
                }
            }

            TechSection {
                width: column.width
                title: "Разное"

                TechSwitch {
                    objectName: "screenDebugLogsInFile"
                    width: parent.width
                    text: "Сохранять логи в файл"
                    checked: debug.logsInFile
                    onToggled: debug.switchLogsInFile()
                }
                TechButton { objectName: "screenDebugReset"; text: "Сбросить"; onClicked: debug.reset() }
            }
        }
    }
}
