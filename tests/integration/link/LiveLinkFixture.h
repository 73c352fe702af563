#pragma once

#include "app/services/ServiceAppContext.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceReconnectManager.h"
#include "app/services/ServiceTerminals.h"
#include "support/TestBroker.h"
#include "support/backend/Backend.h"
#include "support/events/Events.h"
#include "support/events/ToolsEventBus.h"
#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/QueueEnvelopes.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace gs::test {

// The display against a real broker: registration through the loopback terminals fake, the
// listener's own timers in virtual time.
class LiveLinkFixture : public ::testing::Test {
protected:
    static constexpr int kWaitMs = 30000;
    static inline const QString kPlugin = QStringLiteral("plugin-terminal");
    // The longest the display may take once its broker answers again: the schedule's longest wait, its
    // debounce and one step's limit, in the program's own (virtual) time.
    static constexpr Milliseconds kRecoveryBound = std::chrono::seconds(ServiceReconnectManager::kMaxDelaySeconds) +
                                                   ServiceReconnectManager::kDebounce +
                                                   ServiceReconnectManager::kStepLimit;

    void SetUpWith(const AmqpSettings& broker) {
        settings = broker;
        terminalSide = broker;
        backend.signIn();
        service<ServicePayloads>()->setData(RootPayload::fromJson(samplePayload(kPlugin)));
        terminals->init();
        backend.terminals.setRabbitConfig(Json{{"user", settings.user},
                                               {"password", settings.password},
                                               {"vhost", settings.virtualHost},
                                               {"host", settings.host},
                                               {"port", QString::number(settings.port)}});
        queue = terminals->terminalId() + QStringLiteral("-guest-screen-app");
    }

    // The link up on a broker of the test's own, which the test may stop and start.
    void linkUpOn(TestBroker& broker) {
        broker.start();
        SetUpWith(broker.settings());
        sim::AmqpPublisher(terminalSide).createQueue(queue);
        ASSERT_FALSE(connect());
    }

    void TearDown() override { TestServices::stopLink(); }

    // Runs registration to its end, moving virtual time for the listener's 2-second queue delay.
    std::exception_ptr connect() {
        bool done = false;
        std::exception_ptr failure;
        auto run = [](std::shared_ptr<ServiceTerminals> terminals, bool& done,
                      std::exception_ptr& failure) -> QCoro::Task<void> {
            try {
                auto connecting = terminals->sendConnect(false);
                co_await std::move(connecting);
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        };
        run(terminals, done, failure);
        runVirtualTimeUntil([&] { return done; });
        return failure;
    }

    // Lets real I/O and virtual timers both move until the condition holds.
    bool runVirtualTimeUntil(const std::function<bool()>& condition, Milliseconds step = Milliseconds(500),
                             int limitMs = kWaitMs) {
        return backend.services.runUntil(condition, step, limitMs);
    }
    // The same for a stretch of real time, as long as an outside fault lasts.
    void keepRunningFor(std::chrono::milliseconds realTime) {
        QElapsedTimer clock;
        clock.start();
        runVirtualTimeUntil([&] { return clock.elapsed() >= realTime.count(); }, Milliseconds(500),
                            static_cast<int>(realTime.count()) * 2);
    }

    // Not while a retry is due: the connection of an attempt that ran out of time may still call itself
    // connected, and what it receives is lost when the retry closes it.
    bool isBack() {
        auto reconnect = service<ServiceReconnectManager>();
        return rabbit->isConnected() && !reconnect->isRunning() && reconnect->attempt() == 0;
    }

    qsizetype logCount(const QString& text) { return backend.services.log().lines.filter(text).size(); }
    // Ends of the consumer stream the listener has seen.
    qsizetype losses() {
        return logCount(QStringLiteral("Ошибка потока Rabbit consumer queue[")) +
               logCount(QStringLiteral("Rabbit consumer завершен queue["));
    }

    void publishContext(const QString& screen, const std::optional<QDateTime>& createdAt = std::nullopt) {
        sim::AmqpPublisher(terminalSide)
            .publish(queue, sim::contextEnvelope(
                                sim::DisplayAddress{terminals->terminalId(), QStringLiteral("guest-screen-app")},
                                Json{{"terminalId", kPlugin}, {"currentIikoScreen", screen}}, createdAt));
    }

    bool shows(const QString& screen) {
        auto context = service<ServiceAppContext>()->context();
        return context && context->currentIikoScreen == screen;
    }
    // A delivered context is applied on the listener's next turn, which runs in virtual time.
    bool contextArrives(const QString& screen) {
        return runVirtualTimeUntil([&] { return shows(screen); }, ServiceRabbit::kContextSpacing);
    }

    // The terminal's next context, stamped with the display's own clock so the ordering rules let it in;
    // numbered, so the contexts shown sort in the order they were published.
    QString publishNext() {
        const QString screen = QStringLiteral("CONTEXT-%1").arg(++published, 4, 10, QLatin1Char('0'));
        publishContext(screen, backend.services.clock().now());
        return screen;
    }
    // Also while the link repairs itself, which takes the program's timers.
    bool arrives(const QString& screen) {
        return runVirtualTimeUntil([&] { return shows(screen); }, Milliseconds(500), 120000);
    }
    // Every context the display shows from now on goes to `seen`.
    void followShownContexts() {
        shownContexts =
            service<ToolsEventBus>()->subscribe<EventAppContextChanged>([this](const EventAppContextChanged&) {
                if (auto context = service<ServiceAppContext>()->context())
                    seen << context->currentIikoScreen.value_or(QString());
            });
    }
    bool seenInOrder() const {
        QStringList sorted = seen;
        std::sort(sorted.begin(), sorted.end());
        return sorted == seen;
    }

    Backend backend;
    std::shared_ptr<ServiceTerminals> terminals = service<ServiceTerminals>();
    std::shared_ptr<ServiceRabbit> rabbit = service<ServiceRabbit>();
    // The broker as the display reaches it, and as the terminal does.
    AmqpSettings settings;
    AmqpSettings terminalSide;
    QString queue;
    int published = 0;
    QStringList seen;
    std::shared_ptr<EventBusSubscriber> shownContexts;
};

} // namespace gs::test
