#pragma once

#include "config/InstallationSettings.h"
#include "platform/amqp/AmqpSettings.h"

#include <QString>

namespace gs::sim {

struct SimulatorOptions {
    // Where the auth, payloads and terminals services answer; 0 takes a free port.
    quint16 port = 8700;
    // The broker that holds the displays' queues; registered displays are sent there.
    AmqpSettings broker;
    QString scenarioPath = QStringLiteral(":/scenarios/order-demo.json");
    // The service-account password the display signs in with.
    QString authPassword = InstallationSettings().authPassword;
};

} // namespace gs::sim
