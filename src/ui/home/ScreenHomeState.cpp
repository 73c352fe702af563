#include "ui/home/ScreenHomeState.h"

#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "platform/ErrorTracker.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/LoggerSetup.h"
#include "support/ui/AlertPresenter.h"

#include <QPointer>

namespace gs {

ScreenHomeState::ScreenHomeState(QObject* parent) : QObject(parent) {
    service<ServiceLumoraDebug>()->setDebugEnabled(false);
}

void ScreenHomeState::onFirstFrame() {
    // The logger starts without its file; the stored switch brings the file back after a restart.
    startDetached(updateLogger(service<ServiceLumoraDebug>()->isSavedLogsInFile()));
    startDetached(checkConfig());
}

QCoro::Task<void> ScreenHomeState::checkConfig() {
    QPointer<ScreenHomeState> self(this);
    // Pairing by connect code comes with the connect dialog; until then a display is paired from
    // the command line.
    if (!service<ServicePayloads>()->payload()) co_return;

    std::exception_ptr failure;
    if (!service<ServiceAuth>()->isContainsToken()) {
        try {
            auto granting = service<ServiceAuth>()->getNewToken(false);
            co_await std::move(granting);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self) co_return;
        if (failure) {
            auto failing = fail(QStringLiteral("Failed get new token"), failure);
            co_await std::move(failing);
            co_return;
        }
    }
    try {
        auto connecting = service<ServiceTerminals>()->sendConnect(false, true);
        co_await std::move(connecting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        auto failing = fail(QStringLiteral("Failed connect to terminals"), failure);
        co_await std::move(failing);
        co_return;
    }
    try {
        auto subscribing = service<ServiceTerminals>()->sendSubscribe(false);
        co_await std::move(subscribing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self && failure) {
        auto failing = fail(QStringLiteral("Failed subscribe to updates"), failure);
        co_await std::move(failing);
    }
}

QCoro::Task<void> ScreenHomeState::fail(QString logText, std::exception_ptr error) {
    logE(logText, UnhandledErrors::describe(error));
    service<ErrorTracker>()->captureException(error);
    QPointer<ScreenHomeState> self(this);
    auto alert = service<AlertPresenter>()->errorRetry(UnhandledErrors::describe(error), [self] {
        if (self) startDetached(self->checkConfig());
    });
    co_await std::move(alert);
}

} // namespace gs
