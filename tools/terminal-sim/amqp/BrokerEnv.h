#pragma once

#include "platform/amqp/AmqpSettings.h"

#include <QString>

namespace gs::sim {

// The address and account of a broker started by scripts/test-broker.sh, from its broker.env
// (AMQP_HOST, AMQP_PORT, AMQP_VHOST, AMQP_USER, AMQP_PASSWORD). Throws std::runtime_error naming
// the file when it cannot be read or lacks a value.
AmqpSettings readBrokerEnv(const QString& path);

} // namespace gs::sim
