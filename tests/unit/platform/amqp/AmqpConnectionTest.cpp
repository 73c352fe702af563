#include "platform/amqp/AmqpConnection.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// rabbitmq-c gives up after two silent periods; the period asked for makes those two last at
// least as long as the tolerated silence.
TEST(AmqpConnection, TheNegotiatedHeartbeatMakesTwoLibraryPeriodsCoverTheToleratedSilence) {
    struct Case {
        int period;
        int tolerated;
        int negotiated;
    };
    for (const Case& c : {Case{5, 3, 8}, Case{5, 2, 5}, Case{4, 3, 6}, Case{1, 3, 2}, Case{5, 1, 3}, Case{0, 3, 0}}) {
        AmqpSettings settings;
        settings.heartbeat = std::chrono::seconds(c.period);
        settings.missedHeartbeatsTolerated = c.tolerated;
        EXPECT_EQ(AmqpConnection::negotiatedHeartbeat(settings), c.negotiated)
            << c.period << " s, " << c.tolerated << " missed";
    }
}

} // namespace
} // namespace gs
