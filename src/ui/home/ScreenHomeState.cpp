/*
 * Drives the home screen from two sides. Each refresh recomputes the view flags from the context
 * and emits one changed signal, while the settings controls have their own signal and hide timer.
 * The first drawn frame starts the connection steps: token, connect, subscribe, each awaited
 * before the next. A failure in them is logged, reported and shown in an alert whose retry runs
 * the whole check again. These coroutines can outlive the screen, so they hold a QPointer and test
 * it before touching members after a wait.
 */
#include "ui/home/ScreenHomeState.h"

#include "app/App.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "platform/ErrorTracker.h"
#include "platform/MemoryRelease.h"
#include "platform/rest/CredentialMask.h"
#include "support/async/Async.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"
#include "support/logger/LoggerSetup.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/AlertPresenter.h"
#include "ui/dialogs/DialogConnectState.h"
#include "ui/home/HomeRules.h"

#include <QPointer>

namespace gs {

// Virtual calls made in the base constructor cannot reach this class's refresh, so the first
// values are filled in here.
ScreenHomeState::ScreenHomeState(QObject* parent) : ViewState(parent) { rebuild(); }

void ScreenHomeState::rebuild() { refresh(context()); }

void ScreenHomeState::refresh(const AppContext& context) {
    const auto scale = service<ServiceDisplayScale>();
    // Read before m_idle is overwritten, since only the change from idle to panels schedules the
    // memory release. m_idle starts false, so the first refresh never does.
    const bool wasIdle = m_idle;
    const QStringList images = service<ServiceAppContext>()->getGreetingPromoImages(context);
    m_idle = home::homeView(&context, images) == home::HomeView::Idle;
    // The slideshow's screen-sized pictures go with it; once they have, their memory goes back.
    if (wasIdle && !m_idle)
        m_memoryRelease = service<Scheduler>()->singleShot(kReleaseMemoryDelay, [] { releaseFreeMemory(); });
    // Idle wins over payment: with no open order and a usable greeting image, the slideshow stays
    // even on the payment screen.
    m_paymentVisible = !m_idle && home::showsPayment(&context);
    m_clientVisible = home::showsClient(&context);
    m_leftShare = home::leftPanelShare(scale->isWideScreen());
    if (!m_idle) logI(home::screenParamsLine(scale->isWideScreen(), scale->windowSize()));
    Q_EMIT changed();
}

QColor ScreenHomeState::panelColor() const { return home::panelBackground(); }

void ScreenHomeState::onDoubleTap() {
    // Drops the timer of an earlier showing. Controls shown at 0 s, hidden at 2 s and shown again
    // at 4 s stay until 9 s, not 5 s.
    m_settingsHideTimer.cancel();
    setSettingsVisible(!m_settingsVisible);
    if (m_settingsVisible)
        m_settingsHideTimer =
            service<Scheduler>()->singleShot(std::chrono::seconds(5), [this] { setSettingsVisible(false); });
}

QVariant ScreenHomeState::debugPayload() const {
    DebugPayload payload(QStringLiteral("ScreenHomeState"));
    const auto terminals = service<ServiceTerminals>();
    payload.put(QStringLiteral("terminalId"), Json(toStd(terminals->terminalId())));
    const auto& connectData = terminals->connectData();
    // The configuration is masked before it enters the payload; without connect data or a config,
    // a null value is put instead.
    payload.put(QStringLiteral("config"), connectData && connectData->config.data
                                              ? CredentialMask::json(connectData->config.data->toJson())
                                              : Json());
    // What the service holds now, none included, as the lines above show the other services.
    const auto context = service<ServiceAppContext>()->context();
    payload.put(QStringLiteral("context"), context ? context->toJson() : Json());
    payload.put(QStringLiteral("startPayloadData"), App::startPayloadData ? App::startPayloadData->toJson() : Json());
    return QVariant::fromValue(payload);
}

void ScreenHomeState::setSettingsVisible(bool visible) {
    if (m_settingsVisible == visible) return;
    m_settingsVisible = visible;
    Q_EMIT settingsVisibleChanged();
}

void ScreenHomeState::onFirstFrame() {
    // The logger starts without its file; the stored switch brings the file back after a restart.
    startDetached(updateLogger(service<ServiceLumoraDebug>()->isSavedLogsInFile()));
    // Both tasks are detached, so connecting does not wait for the logger.
    startDetached(checkConfig());
}

QCoro::Task<void> ScreenHomeState::checkConfig() {
    QPointer<ScreenHomeState> self(this);
    // Without a pairing payload the connect dialog opens and the steps below are skipped.
    if (!service<ServicePayloads>()->payload()) {
        co_await DialogConnectState::show(false);
        co_return;
    }

    QString failedStep;
    std::exception_ptr failure;
    try {
        // A retry starts from here again, but asks for a token only if none is held.
        if (!service<ServiceAuth>()->isContainsToken()) {
            failedStep = QStringLiteral("Failed get new token");
            co_await service<ServiceAuth>()->getNewToken(false);
            if (!self) co_return;
        }
        // Set before the call it describes, so an exception from sendConnect is logged under this
        // text.
        failedStep = QStringLiteral("Failed connect to terminals");
        co_await service<ServiceTerminals>()->sendConnect(false, true);
        if (!self) co_return;
        failedStep = QStringLiteral("Failed subscribe to updates");
        co_await service<ServiceTerminals>()->sendSubscribe(false);
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the exception is kept and handled
        // after it.
        failure = std::current_exception();
    }
    if (self && failure) co_await fail(failedStep, failure);
}

QCoro::Task<void> ScreenHomeState::fail(QString logText, std::exception_ptr error) {
    logE(logText, errorText(error));
    service<ErrorTracker>()->captureException(error);
    QPointer<ScreenHomeState> self(this);
    // Made before the co_await: GCC 12 destroys a capturing lambda made inside one twice.
    auto alert = service<AlertPresenter>()->errorRetry(errorText(error), [self] {
        // The alert may still be open when the screen is gone, hence the test. The new check is
        // detached, so the alert's task does not wait for it.
        if (self) startDetached(self->checkConfig());
    });
    co_await std::move(alert);
}

} // namespace gs
