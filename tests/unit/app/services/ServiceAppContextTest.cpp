/*
 * Tests the holder of the current application context: storing and clearing it, the change event
 * it posts, and the filtering of images that failed to load. Contexts are built from JSON through
 * read, and the fixture counts change events on the bus. Failed image addresses are kept apart
 * from the context, so they outlive both a new context and a clear.
 */
#include "app/services/ServiceAppContext.h"
#include "support/TestServices.h"
#include "support/events/ToolsEventBus.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

AppContext read(const char* json) { return AppContext::fromJson(Json::parse(json)); }

QStringList promotionImages(const QList<Promotion>& promotions) {
    QStringList urls;
    for (const Promotion& p : promotions) urls << p.imageUrl;
    return urls;
}

class ServiceAppContextTest : public ::testing::Test {
protected:
    // Subscribes before the test body runs, so the first setContext is counted. The subscriber is
    // kept in a member for the whole test.
    ServiceAppContextTest() {
        subscriber = service<ToolsEventBus>()->subscribe<EventAppContextChanged>(
            [this](const EventAppContextChanged&) { ++events; });
    }

    // Declared before contexts because members are initialised in order, and service lookups need
    // the registry to exist.
    test::TestServices services{true};
    std::shared_ptr<ServiceAppContext> contexts = service<ServiceAppContext>();
    std::shared_ptr<EventBusSubscriber> subscriber;
    int events = 0;
};

TEST_F(ServiceAppContextTest, SetContextStoresItAndPostsOneEventWhileClearPostsNone) {
    EXPECT_FALSE(contexts->context());
    contexts->setContext(read(R"({"terminalId": "t-1"})"));
    EXPECT_EQ(events, 1);
    ASSERT_TRUE(contexts->context());
    EXPECT_EQ(contexts->context()->terminalId, QStringLiteral("t-1"));

    contexts->clear();
    EXPECT_FALSE(contexts->context());
    EXPECT_EQ(events, 1);
}

// The text given as discountAmount makes read throw while the argument is still being built.
// setContext is therefore not entered: the old context stays and no second event is posted.
TEST_F(ServiceAppContextTest, ARefusedReadLeavesThePreviousContext) {
    contexts->setContext(read(R"({"terminalId": "t-1"})"));
    EXPECT_THROW(contexts->setContext(read(R"({"terminalId": "t-2", "order": {"discountAmount": "x"}})")), JsonError);
    EXPECT_EQ(contexts->context()->terminalId, QStringLiteral("t-1"));
    EXPECT_EQ(events, 1);
}

TEST_F(ServiceAppContextTest, FailedImagesStayOutOfEveryLaterContext) {
    EXPECT_TRUE(contexts->getPromotions().isEmpty());
    EXPECT_TRUE(contexts->getGreetingPromoImages().isEmpty());
    contexts->setContext(read(R"({"greetingPromoImages": ["g1", "g2", "g3"]})"));
    EXPECT_TRUE(contexts->getPromotions().isEmpty()); // no order

    EXPECT_TRUE(contexts->addFailedImageUrl(QStringLiteral("p2")));
    EXPECT_TRUE(contexts->addFailedImageUrl(QStringLiteral("g2")));
    // A repeated address returns false and is not stored again; the list keeps the order of first
    // failure.
    EXPECT_FALSE(contexts->addFailedImageUrl(QStringLiteral("p2")));
    EXPECT_EQ(contexts->failedImageUrls(), QStringList({"p2", "g2"}));
    EXPECT_EQ(contexts->getGreetingPromoImages(), QStringList({"g1", "g3"}));

    contexts->setContext(read(R"({"greetingPromoImages": ["g2", "g4"], "order": {"loyalty": {"promotions": [
        {"name": "a", "imageUrl": "p1"}, {"name": "b", "imageUrl": "p2"}, {"name": "c", "imageUrl": "p3"}]}}})"));
    EXPECT_EQ(promotionImages(contexts->getPromotions()), QStringList({"p1", "p3"}));
    EXPECT_EQ(contexts->getGreetingPromoImages(), QStringList({"g4"}));
    // Filtering happens when the promotions are asked for. The stored context still holds all
    // three, including the one with the failed "p2".
    EXPECT_EQ(contexts->context()->order->loyalty.promotions.size(), 3);

    contexts->clear();
    EXPECT_EQ(contexts->failedImageUrls().size(), 2);
}

} // namespace
} // namespace gs
