#pragma once

#include "config/InstallationSettings.h"
#include "platform/amqp/AmqpSettings.h"

#include <QString>

#include <chrono>
#include <optional>

namespace gs::sim {

struct SimulatorOptions {
    // Where the auth, payloads and terminals services answer; 0 takes a free port.
    quint16 port = 8700;
    // The broker that holds the displays' queues; registered displays are sent there.
    AmqpSettings broker;
    QString scenarioPath = QStringLiteral(":/scenarios/order-demo.json");
    // How long every step stays, instead of each step's own seconds.
    std::optional<std::chrono::milliseconds> stepTime;
    // One round, started by the registered display's first subscription (it listens on its queue by
    // then), and then the line "Scenario played once: N steps"; otherwise round and round from the
    // registration on.
    bool once = false;
    // The service-account password the display signs in with.
    QString authPassword = InstallationSettings().authPassword;
    // The folder scripts/test-broker.sh runs the broker from; empty when the broker is not ours to restart.
    QString brokerFolder;
    QString brokerScript = QStringLiteral(GS_BROKER_SCRIPT);
};

} // namespace gs::sim
