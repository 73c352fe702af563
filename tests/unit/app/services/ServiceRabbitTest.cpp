/*
 * Checks how a broker config becomes AMQP connection settings, reading only the values that
 * connectionSettings returns. Each test builds a fresh config through brokerWithPort, so the port
 * text is the one input that varies. The tests cover the port fallback, the time budget for failed
 * connection attempts, and the fixed heartbeat, frame and channel values.
 */
#include "app/services/ServiceRabbit.h"
#include "platform/amqp/AmqpSettings.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

RabbitMQConfig brokerWithPort(const QString& port) {
    RabbitMQConfig config;
    config.host = QStringLiteral("broker.local");
    config.port = port;
    config.vhost = QStringLiteral("guests");
    config.user = QStringLiteral("display");
    config.password = QStringLiteral("secret");
    return config;
}

TEST(ServiceRabbit, ConnectionSettingsTakeThePortTextOrFallBackTo5672) {
    struct Case {
        QString text;
        int port;
    };
    // The whole text has to be an integer once outer blanks are dropped: " 5674 " gives 5674,
    // while "56.7" is not cut to 56 but falls back to 5672, as empty text does.
    for (const Case& c :
         {Case{"5673", 5673}, Case{" 5674 ", 5674}, Case{"", 5672}, Case{"amqp", 5672}, Case{"56.7", 5672}}) {
        const AmqpSettings settings =
            ServiceRabbit::connectionSettings(brokerWithPort(c.text), QStringLiteral("guest-screen-app"));
        EXPECT_EQ(settings.port, c.port) << c.text.toStdString();
    }
}

TEST(ServiceRabbit, EveryConnectionAttemptAtASilentAddressEndsInsideTheStartLimit) {
    const AmqpSettings settings =
        ServiceRabbit::connectionSettings(brokerWithPort(QStringLiteral("5672")), QStringLiteral("guest-screen-app"));
    // Pauses lie only between attempts, so five attempts have four of them: 4 * 1500 = 6000 ms of
    // the start limit goes on waiting.
    EXPECT_EQ(settings.maxConnectionAttempts, 5);
    EXPECT_EQ(settings.reconnectWait, Milliseconds(1500));
    // All attempts time out and all pauses pass, and the handshake and the queue set-up still fit.
    const Milliseconds worstFailure = settings.attemptTimeout * settings.maxConnectionAttempts +
                                      settings.reconnectWait * (settings.maxConnectionAttempts - 1);
    EXPECT_LE(worstFailure + ServiceRabbit::kQueueSetupDelay + ServiceRabbit::kHandshakeReserve,
              ServiceRabbit::kStartLimit);
    // A zero timeout would meet the bound above without leaving an attempt any time.
    EXPECT_GT(settings.attemptTimeout, Milliseconds(0));
}

TEST(ServiceRabbit, ConnectionSettingsKeepThePeriodAndToleranceOfHeartbeats) {
    const AmqpSettings settings =
        ServiceRabbit::connectionSettings(brokerWithPort(QStringLiteral("5672")), QStringLiteral("guest-screen-app"));
    EXPECT_EQ(settings.heartbeat, std::chrono::seconds(5));
    EXPECT_EQ(settings.missedHeartbeatsTolerated, 3);
    EXPECT_EQ(settings.maxFrameSize, 4096);
    EXPECT_EQ(settings.maxChannels, 0);
    EXPECT_EQ(settings.connectionName, "guest-screen-app");
}

} // namespace
} // namespace gs
