#include "support/events/ToolsEventBus.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

struct DerivedDesignUpdate : EventDesignUpdate {};

TEST(ToolsEventBus, DeliversOnlyToSubscribersOfTheExactTypeInOrder) {
    ToolsEventBus bus;
    std::vector<std::string> received;
    bus.subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) { received.push_back("design-1"); });
    bus.subscribe<EventLinkWatchChanged>([&](const EventLinkWatchChanged&) { received.push_back("link watch"); });
    bus.subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) { received.push_back("design-2"); });
    bus.subscribe<EventDishImageLoaded>(
        [&](const EventDishImageLoaded& e) { received.push_back(e.imageUrl.toStdString()); });

    bus.post(EventDesignUpdate{});
    bus.post(DerivedDesignUpdate{}); // a subtype is not the subscribed type
    const Event& viaBase = EventDishImageLoaded(QStringLiteral("http://img/1.png"));
    bus.post(viaBase); // the run-time type decides, not the static one

    EXPECT_EQ(received, (std::vector<std::string>{"design-1", "design-2", "http://img/1.png"}));
}

TEST(ToolsEventBus, UnsubscribingDuringDeliveryDoesNotChangeWhoReceivesThatEvent) {
    ToolsEventBus bus;
    int first = 0, second = 0;
    // Declared before the first handler so that the handler can capture it by reference. It is
    // null until the second subscribe, so nothing may be posted before that.
    std::shared_ptr<EventBusSubscriber> secondSub;
    auto firstSub = bus.subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) {
        ++first;
        secondSub->unsubscribe();
    });
    secondSub = bus.subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) { ++second; });

    bus.post(EventDesignUpdate{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1); // still delivered: the walk is over a copy

    bus.post(EventDesignUpdate{});
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(bus.subscriberCount(), 1);
}

TEST(ToolsEventBus, ANestedPostIsDeliveredBeforeTheOuterDeliveryGoesOn) {
    ToolsEventBus bus;
    std::vector<std::string> order;
    bus.subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) {
        order.push_back("design");
        bus.post(EventLinkWatchChanged{});
    });
    bus.subscribe<EventLinkWatchChanged>([&](const EventLinkWatchChanged&) { order.push_back("link watch"); });
    bus.subscribe<EventDesignUpdate>([&](const EventDesignUpdate&) { order.push_back("design-2"); });
    bus.post(EventDesignUpdate{});
    EXPECT_EQ(order, (std::vector<std::string>{"design", "link watch", "design-2"}));
}

} // namespace
} // namespace gs
