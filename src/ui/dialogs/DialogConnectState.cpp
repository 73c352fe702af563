/*
 * Runs the pairing of a display from a typed code. show() opens the dialog and owns its state
 * until the route closes; accept() starts handleCode(), which makes sure there is a token, fetches
 * the payload for the code and passes it on for confirmation, storage and registration. The flow
 * runs apart from show(), so the dialog can close at any wait. That is why the steps hold a
 * QPointer to the state and check it, mostly together with isOpen(), before they go on.
 */
#include "ui/dialogs/DialogConnectState.h"

#include "app/api/PayloadsRestClient.h"
#include "app/api/Request.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceTerminals.h"
#include "branding/translate/AppTranslates.h"
#include "platform/ErrorTracker.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetAlert.h"
#include "ui/dialogs/WidgetGeneralDialog.h"
#include "ui/kit/AssetUrl.h"
#include "ui/kit/PendingAction.h"
#include "ui/kit/ScreenRequest.h"

#include <QPointer>

namespace gs {

DialogConnectState::DialogConnectState() : ViewState(nullptr, Design | Scale) {
    // show() owns the object, so the QML engine's garbage collector must not delete it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QCoro::Task<QVariant> DialogConnectState::show(bool isCancelable) {
    // QML may still hold the state while its item goes away, so it is deleted from the event loop.
    std::unique_ptr<DialogConnectState, void (*)(DialogConnectState*)> dialog(
        new DialogConnectState(), [](DialogConnectState* d) { d->deleteLater(); });
    const auto opened =
        WidgetGeneralDialog::open(moduleFileUrl(QStringLiteral("Dialogs"), QStringLiteral("DialogConnect.qml")),
                                  {{QStringLiteral("connectState"), QVariant::fromValue<QObject*>(dialog.get())}},
                                  QStringLiteral("connect"), isCancelable);
    dialog->m_routeId = opened.id;
    const QVariant result = co_await opened.result;
    // deleteLater() leaves the object alive for a while, so a QPointer alone would not tell a
    // running flow that the dialog has closed. Clearing the id makes isOpen() false at once.
    dialog->m_routeId.reset();
    co_return result;
}

void DialogConnectState::setCode(const QString& code) {
    // Setting the same code again still goes through while the mark is on, so that the mark is
    // cleared.
    if (m_code == code && !m_codeError) return;
    m_code = code;
    m_codeError = false;
    Q_EMIT changed();
}

QString DialogConnectState::title() const {
    return AppTranslates::toUpperCaseIfDefault(AppTranslates::dialogConnectTitle);
}
QString DialogConnectState::message() const { return AppTranslates::toString(AppTranslates::dialogConnectMessage); }
QString DialogConnectState::hint() const { return AppTranslates::toString(AppTranslates::dialogConnectFieldHint); }
QString DialogConnectState::buttonText() const { return AppTranslates::toString(AppTranslates::dialogConnectButton); }
QString DialogConnectState::errorText() const { return AppTranslates::toString(AppTranslates::dialogConnectErrorCode); }

bool DialogConnectState::isOpen() const { return m_routeId && service<ToolsNavigator>()->isOpen(*m_routeId); }

// Gives null for an empty code, when no flow is started. The code is passed by value, so typing on
// while the flow runs does not change what is looked up.
QObject* DialogConnectState::accept() {
    if (m_code.isEmpty()) return nullptr;
    return PendingAction::start(handleCode(m_code));
}

QCoro::Task<void> DialogConnectState::handleCode(QString code) {
    QPointer<DialogConnectState> self(this);
    if (!service<ServiceAuth>()->isContainsToken()) {
        std::exception_ptr failure;
        try {
            co_await service<ServiceAuth>()->getNewToken(true);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            logE(QStringLiteral("Failed get new token"), gs::errorText(failure));
            service<ErrorTracker>()->captureException(failure);
            co_return;
        }
        // The token may arrive after the dialog has closed; the code is then not looked up.
        if (!self || !isOpen()) co_return;
    }

    Request<RootPayload> request(service<PayloadsRestClient>()->getPayload(code), RequestOptions{false, true});
    // A 404 means the code is unknown, so it marks the field. The callback holds the QPointer
    // because the dialog may be gone when the answer comes.
    request.onErrorApi(
        [self](const RequestException&) {
            if (!self) return;
            self->m_codeError = true;
            Q_EMIT self->changed();
        },
        404);
    // The answer is carried out of the callback, so the confirmation runs as part of this
    // coroutine and the button's flow lasts until it is done. The callback writes into this
    // coroutine's frame and must not run after send() has completed.
    std::optional<RootPayload> payload;
    request.onResponse([&payload](const RootPayload& answer) { payload = answer; });
    request.withProgressDialog();
    co_await request.send();
    if (self && payload) co_await onResponsePayload(*payload);
}

// Nothing is stored or registered until the user confirms the restaurant's name.
QCoro::Task<void> DialogConnectState::onResponsePayload(RootPayload payload) {
    QPointer<DialogConnectState> self(this);
    WidgetAlert::Options options;
    options.message =
        AppTranslates::withValues(AppTranslates::connectConfirmMessage, {payload.payload.terminal_info.restaurant.name})
            .trimmed();
    options.buttonText = AppTranslates::toString(AppTranslates::connectConfirmAccept);
    // The secondary button closes the alert with an empty result, so this value marks a
    // confirmation.
    options.onButtonTapResult = WidgetAlert::kConfirmed;
    options.secondaryButtonText = AppTranslates::toString(AppTranslates::buttonCancel);
    const QVariant answer =
        co_await WidgetAlert::create(AppTranslates::toString(AppTranslates::connectConfirmTitle), options)->show();
    if (!self || !isOpen() || !WidgetAlert::isConfirmed(answer)) co_return;

    // Stored before registration, so a failed registration leaves the display paired.
    service<ServicePayloads>()->setData(payload);
    if (!co_await registerPairing() || !self || !isOpen()) co_return;
    // Detached, so the move to the status screen does not wait for the subscription.
    startDetached(service<ServiceTerminals>()->sendSubscribe(true, true, QStringLiteral("ручной"), true));
    // From here on no member is used, so the rest can run even if clearing the stack closes this
    // dialog.
    service<ToolsNavigator>()->clearBackStack();
    if (service<ToolsNavigator>()->isAttached()) co_await openScreen(ScreenRequest::Status);
}

// Tries until registration succeeds, the dialog closes, the user declines to repeat, or a failure
// leaves no connect data.
QCoro::Task<bool> DialogConnectState::registerPairing() {
    QPointer<DialogConnectState> self(this);
    auto terminals = service<ServiceTerminals>();
    // A new pairing starts its own link. The listener of an earlier one would delete the queue the
    // registration has just made as soon as it stops, for the queue goes with its last consumer.
    terminals->clear();
    co_await service<ServiceRabbit>()->stopListen(true);
    for (;;) {
        // co_await is not allowed inside a catch handler, so the exception is kept and the repeat
        // alert is shown after the handler has ended.
        std::exception_ptr failure;
        try {
            co_await terminals->sendConnect(true, true);
        } catch (...) {
            failure = std::current_exception();
        }
        // Checked before the outcome: a registration that succeeds after the dialog has closed
        // also gives false, and the caller then opens no screen.
        if (!self || !isOpen()) co_return false;
        if (!failure) co_return true;
        // The request's own failures have been shown by its default alert. An answered registration
        // whose listener did not start has not: say so, and offer to try again.
        if (!terminals->connectData()) co_return false;
        WidgetAlert::Options options;
        options.message = gs::errorText(failure);
        options.isError = true;
        options.buttonText = AppTranslates::toString(AppTranslates::alertRepeat);
        options.onButtonTapResult = WidgetAlert::kConfirmed;
        const QVariant answer =
            co_await WidgetAlert::create(AppTranslates::toString(AppTranslates::errorUnknown), options)->show();
        if (!self || !isOpen() || !WidgetAlert::isConfirmed(answer)) co_return false;
    }
}

} // namespace gs
