/*
 * Holds the scenario files to the story they should tell, and the loader to its error messages. A
 * scenario is loaded with the list of pictures it may name, its step contexts are read as
 * AppContext, and the checks then look at single steps or gather what occurs across them. The last
 * test writes broken files to a temporary folder and expects a message that names the file and the
 * place in it.
 */
#include "terminal-sim/simulator/Scenario.h"
#include "app/models/AppContext.h"
#include "support/QtPrinters.h"
#include "terminal-sim/simulator/DemoPictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Loading already checks the file against the simulator's picture names, so an unknown picture
// fails a test here, before its own checks.
sim::Scenario demoScenario() {
    return sim::Scenario::load(QStringLiteral(GS_SIM_SCENARIO_DIR "/order-demo.json"), sim::DemoPictures::names());
}

TEST(DemoScenario, EveryStepReadsAsAContextAndTheStoryRunsFromIdleToPaid) {
    const sim::Scenario scenario = demoScenario();
    std::vector<AppContext> contexts;
    for (const sim::ScenarioStep& step : scenario.steps) {
        SCOPED_TRACE(step.name.toStdString());
        // Adds one context for each step, in order, so contexts[i] below belongs to steps[i].
        ASSERT_NO_THROW(contexts.push_back(AppContext::fromJson(step.context)));
        EXPECT_GT(step.duration.count(), 0);
    }
    ASSERT_GE(contexts.size(), 5u);

    // Idle first, so the loop returns to it after the payment.
    const AppContext& idle = contexts.front();
    EXPECT_FALSE(idle.orderOpened.value_or(false));
    ASSERT_TRUE(idle.order);
    EXPECT_TRUE(idle.order->orderItems.isEmpty());
    EXPECT_FALSE(idle.order->loyalty.anonymousGreetingText.isEmpty());
    EXPECT_GE(idle.greetingPromoImages.size(), 2) << "the idle slideshow needs pictures";

    // The order grows one position at a time, with secondary products and modifiers among them.
    qsizetype positions = 0;
    // Each flag is set by the first step that shows the thing and stays set, so that step may come
    // anywhere after the idle one.
    bool secondary = false, modifiers = false, discount = false, paymentScreen = false, anonymousAtCounter = false;
    for (std::size_t i = 1; i < contexts.size(); ++i) {
        SCOPED_TRACE(scenario.steps[i].name.toStdString());
        const AppContext& c = contexts[i];
        ASSERT_TRUE(c.order);
        EXPECT_TRUE(c.orderOpened.value_or(false));
        const qsizetype count = c.order->orderItems.size();
        EXPECT_TRUE(count == positions || count == positions + 1) << "from " << positions << " to " << count;
        positions = count;
        for (const OrderItem& item : c.order->orderItems) {
            secondary = secondary || (item.secondary && !item.secondary->isEmpty());
            modifiers = modifiers || !item.modifiers.isEmpty() || !item.primary.modifiers.isEmpty();
        }
        // The discount and the spent points must appear in the same step.
        discount = discount || (!c.order->discountAmount.isZero() && c.order->loyalty.orderPointsSpent > 0);
        paymentScreen = paymentScreen || (c.isPaymentScreen() && !c.order->isPayed());
        anonymousAtCounter = anonymousAtCounter || (!c.order->client && !c.order->loyalty.anonymousQrData.isEmpty() &&
                                                    !c.order->loyalty.promotions.isEmpty());
    }
    EXPECT_TRUE(anonymousAtCounter) << "an anonymous guest with the loyalty QR and promotions";
    EXPECT_GE(positions, 3);
    EXPECT_TRUE(secondary);
    EXPECT_TRUE(modifiers);
    EXPECT_TRUE(discount) << "a step with a promotion discount and points spent";
    EXPECT_TRUE(paymentScreen) << "a step on the payment screen before payment";

    // The loop has already required an order in each step after the first, so it is read here
    // without a check.
    const AppContext& paid = contexts.back();
    EXPECT_TRUE(paid.order->isPayed());
    EXPECT_TRUE(paid.order->client);
    EXPECT_GT(paid.order->loyalty.orderPointsEarned, 0);
    EXPECT_FALSE(paid.order->client->imageUrl.isEmpty()) << "the known client has a picture";
}

// The carousel's data: marked-up promotion names with banners, recommended dishes with photos.
TEST(DemoScenario, PromotionsUseTheMarkupAndEveryPictureIsTheSimulators) {
    const sim::Scenario scenario = demoScenario();
    // Step 1 is the first after the idle one. The loyalty part is copied out because the context
    // it comes from is a temporary.
    const Loyalty loyalty = AppContext::fromJson(scenario.steps.at(1).context).order->loyalty;
    ASSERT_GE(loyalty.promotions.size(), 2);
    ASSERT_GE(loyalty.recommendations.size(), 5) << "more than one carousel page of dishes";
    // A mark counts once for each promotion with it in its name, so five is a total over the
    // promotions: repeating a mark in a second promotion changes it as much as dropping one.
    QStringList marks;
    for (const Promotion& promotion : loyalty.promotions) {
        // The names still have the form used in the file; the running simulator hands them out as
        // http addresses.
        EXPECT_TRUE(promotion.imageUrl.startsWith(QStringLiteral("picture:"))) << promotion.imageUrl.toStdString();
        for (const char* mark : {"@GENERAL@", "@GREEN@", "!code!", "!hide!", "/n"})
            if (promotion.name.contains(QLatin1String(mark))) marks << QLatin1String(mark);
    }
    EXPECT_EQ(marks.size(), 5) << marks.join(' ').toStdString();
    for (const Recommendation& dish : loyalty.recommendations)
        EXPECT_TRUE(dish.imageUrl.startsWith(QStringLiteral("picture:"))) << dish.name.toStdString();
}

TEST(LongOrderScenario, GrowsToSixtyPositionsAndIsPaid) {
    const sim::Scenario scenario =
        sim::Scenario::load(QStringLiteral(GS_SIM_SCENARIO_DIR "/long-order.json"), sim::DemoPictures::names());
    // The peak must be exactly 60, at whichever step it comes.
    qsizetype most = 0;
    for (const sim::ScenarioStep& step : scenario.steps)
        most = std::max(most, AppContext::fromJson(step.context).order->orderItems.size());
    EXPECT_EQ(most, 60);
    EXPECT_TRUE(AppContext::fromJson(scenario.steps.back().context).order->isPayed());
}

TEST(Scenario, AFileThatIsNotAScenarioIsRefusedNamingTheStepAtFault) {
    // A valid step to put before a faulty one, so that the message has to give index 1 and not
    // just point at the first step.
    const std::string good = R"({"name": "ok", "seconds": 2, "context": {}})";
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // The JSON parser's own wording is left open: the first case expects only the common prefix. A
    // terminalId is refused in a step, since the simulator puts the paired terminal's id into the
    // contexts it sends.
    const std::vector<Case> cases{
        {"not JSON", "{", "scenario "},
        {"no steps", R"({"steps": []})", "steps: expected a list of at least one step"},
        {"no context", R"({"steps": [)" + good + R"(, {"name": "b", "seconds": 2}]})", "steps[1].context"},
        {"no time", R"({"steps": [{"name": "a", "seconds": 0, "context": {}}]})", "steps[0].seconds"},
        {"unreadable context", R"({"steps": [{"name": "a", "seconds": 1, "context": {"roundingRule": "down"}}]})",
         "steps[0].context.roundingRule"},
        {"own terminal id", R"({"steps": [{"name": "a", "seconds": 1, "context": {"terminalId": "x"}}]})",
         "steps[0].context.terminalId"},
        {"missing picture",
         R"({"steps": [)" + good +
             R"(, {"name": "Slides", "seconds": 1, "context": {"greetingPromoImages": )"
             R"(["picture:slide", "picture:nowhere"]}}]})",
         R"(steps[1].context: picture "nowhere" is not one of the simulator's pictures (step "Slides"))"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(c.text));
        // Closing writes out the buffered text, so the loader reads the full file.
        file.close();
        try {
            // With slide as the one known picture, the last case must pass over picture:slide and
            // name nowhere.
            sim::Scenario::load(path, {QStringLiteral("slide")});
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // A search with rfind from position 0 matches at the start or not at all, so this is a
            // starts-with check.
            EXPECT_EQ(message.rfind("scenario " + path.toStdString() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    EXPECT_THROW(sim::Scenario::load(dir.filePath(QStringLiteral("missing.json")), {}), std::runtime_error);
}

} // namespace
} // namespace gs
