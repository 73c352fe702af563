/*
 * Reads the file's NAME=value lines into a table, then fills the settings from it and throws at
 * the first value it can't use.
 */
#include "terminal-sim/amqp/BrokerEnv.h"

#include <QFile>
#include <QHash>

#include <stdexcept>

namespace gs::sim {

AmqpSettings readBrokerEnv(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString() + ": cannot be read");
    QHash<QString, QString> values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Splits at the first equals sign, so "AMQP_PASSWORD=a=b" gives "a=b". Lines without a
        // name or an equals sign are skipped, and a repeated name keeps its last value.
        if (equals > 0) values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    const auto value = [&](const char* name) {
        const QString found = values.value(QString::fromLatin1(name));
        // An empty value counts as missing.
        if (found.isEmpty()) throw std::runtime_error(path.toStdString() + ": " + name + " is missing");
        return found;
    };
    AmqpSettings settings;
    settings.host = value("AMQP_HOST");
    bool isNumber = false;
    settings.port = value("AMQP_PORT").toInt(&isNumber);
    if (!isNumber) throw std::runtime_error(path.toStdString() + ": AMQP_PORT is not a number");
    settings.virtualHost = value("AMQP_VHOST");
    settings.user = value("AMQP_USER");
    settings.password = value("AMQP_PASSWORD");
    return settings;
}

} // namespace gs::sim
