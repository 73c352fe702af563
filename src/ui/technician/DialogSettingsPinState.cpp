/*
 * Backs the PIN dialog from opening to result. show() builds the state, hands it to the QML dialog
 * and waits; meanwhile edit() runs the hidden field's text through the mask into m_value, from
 * which the cells, underlines and caret are derived. accept() compares that text with the
 * configured PIN and closes the route by the id show() stored. Resuming the application or tapping
 * the cells leads to a delayed refocusRequested signal.
 */
#include "ui/technician/DialogSettingsPinState.h"

#include "app/services/ServiceTerminals.h"
#include "branding/translate/AppTranslates.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetAlert.h"
#include "ui/dialogs/WidgetGeneralDialog.h"
#include "ui/kit/AssetUrl.h"
#include "ui/kit/KitRules.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace gs {

DialogSettingsPinState::DialogSettingsPinState()
    : ViewState(nullptr, Design | Scale), m_formatter(QStringLiteral("####"), {{QChar('#'), QStringLiteral("\\d")}}) {
    // Without a parent, an object handed to QML could be collected by the JavaScript engine;
    // show() owns this one and deletes it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &DialogSettingsPinState::onLifecycleChanged);
}

QCoro::Task<QVariant> DialogSettingsPinState::show() {
    // QML may still hold the state while its item goes away, so it is deleted from the event loop.
    std::unique_ptr<DialogSettingsPinState, void (*)(DialogSettingsPinState*)> dialog(
        new DialogSettingsPinState(), [](DialogSettingsPinState* d) { d->deleteLater(); });
    const auto opened = WidgetGeneralDialog::open(
        moduleFileUrl(QStringLiteral("Technician"), QStringLiteral("DialogSettingsPin.qml")),
        {{QStringLiteral("pinState"), QVariant::fromValue<QObject*>(dialog.get())}}, QStringLiteral("settings_pin"));
    // accept() closes by this id, so until it is set a right PIN closes nothing.
    dialog->m_routeId = opened.id;
    const QVariant result = co_await opened.result;
    // The state outlives the dialog until its deferred deletion, and an accept() in that gap must
    // not close a route that has already gone.
    dialog->m_routeId.reset();
    co_return result;
}

// Pads to kCells entries: "12" gives "1", "2" and two empty strings.
QStringList DialogSettingsPinState::cells() const {
    QStringList cells;
    for (int i = 0; i < kCells; ++i) cells << (i < m_value.text.size() ? QString(m_value.text[i]) : QString());
    return cells;
}

// Entered cells, the next cell to fill and the rest get different colours. With "12" entered,
// cells 0 and 1 are filled, 2 is highlighted and 3 is a divider; with four digits no cell is
// highlighted.
QVariantList DialogSettingsPinState::underlineColors() const {
    QVariantList colors;
    const int entered = static_cast<int>(m_value.text.size());
    for (int i = 0; i < kCells; ++i) {
        if (i < entered)
            colors << kit::fieldUnderline(false, true, std::nullopt);
        else if (i == entered)
            colors << kit::buttonFill(true);
        else
            colors << kit::dividerColor(std::nullopt, false);
    }
    return colors;
}

QString DialogSettingsPinState::title() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::settingsPinTitle);
}
QString DialogSettingsPinState::buttonText() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::settingsPinAction);
}

void DialogSettingsPinState::edit(const QString& text, int cursor) {
    m_value = m_formatter.formatEditUpdate(m_value, TextEditValue{text, cursor, cursor});
    m_errorText.clear();
    Q_EMIT changed();
}

void DialogSettingsPinState::moveCursor(const QString& text, int cursor) {
    // A caret report for a text the mask has since changed is dropped, as its position would not
    // fit the digits held here.
    if (text != m_value.text || cursor < 0 || cursor > m_value.text.size()) return;
    m_value.selectionStart = m_value.selectionEnd = cursor;
}

void DialogSettingsPinState::tapCode() {
    if (!QGuiApplication::inputMethod()->isVisible()) refocusAfter(Milliseconds(1));
}

void DialogSettingsPinState::onLifecycleChanged(Qt::ApplicationState state) {
    // Coming back from a passing interruption keeps the field as it was.
    if (m_lifecycle == Qt::ApplicationInactive && state == Qt::ApplicationActive) return;
    // The early return above leaves the inactive state recorded. A resume from hidden or
    // suspended, or a first report of active, does reach the refocus.
    m_lifecycle = state;
    if (state == Qt::ApplicationActive) refocusAfter(Milliseconds(10));
}

void DialogSettingsPinState::refocusAfter(Milliseconds delay) {
    m_refocus = service<Scheduler>()->singleShot(delay, [this] { Q_EMIT refocusRequested(); });
}

void DialogSettingsPinState::accept() {
    const QString pin = service<ServiceTerminals>()->getSettingsPin();
    // The length check keeps an empty or short configured PIN from matching an equally short
    // entry.
    if (m_value.text.size() == kCells && m_value.text == pin) {
        if (m_routeId) service<ToolsNavigator>()->close(*m_routeId, WidgetAlert::kConfirmed);
        return;
    }
    // The digits stay in place; the next edit() clears this text.
    m_errorText = AppTranslates::toString(AppTranslates::settingsPinErrorCode);
    Q_EMIT changed();
}

} // namespace gs
