#include "support/async/Async.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gs {
namespace {

QCoro::Task<void> awaitInto(Promise<int> promise, std::vector<QString>& seen) {
    try {
        seen.push_back(QString::number(co_await promise));
    } catch (const std::exception& error) {
        seen.push_back(QString::fromUtf8(error.what()));
    }
}

TEST(Promise, EveryWaiterResumesWithTheOutcome) {
    struct Case {
        const char* name;
        bool fails;
        QString expected;
    };
    for (const Case& c : {Case{"resolved", false, "7"}, Case{"rejected", true, "start failed"}}) {
        SCOPED_TRACE(c.name);
        Promise<int> promise;
        std::vector<QString> seen;
        awaitInto(promise, seen);
        awaitInto(promise, seen);
        awaitInto(promise, seen);
        EXPECT_TRUE(seen.empty());

        if (c.fails)
            promise.reject(std::make_exception_ptr(std::runtime_error("start failed")));
        else
            promise.resolve(7);
        EXPECT_EQ(seen, std::vector<QString>(3, c.expected));

        awaitInto(promise, seen); // a late waiter gets the same outcome at once
        EXPECT_EQ(seen, std::vector<QString>(4, c.expected));
    }
}

TEST(Promise, AWaiterThatDropsThePromiseOnResumeDoesNotStopTheOthers) {
    auto promise = std::make_unique<Promise<int>>();
    std::vector<QString> seen;
    auto dropping = [](std::unique_ptr<Promise<int>>& owner, std::vector<QString>& seen) -> QCoro::Task<void> {
        seen.push_back(QString::number(co_await *owner));
        owner.reset();
    };
    dropping(promise, seen);
    awaitInto(*promise, seen);
    promise->resolve(3);
    EXPECT_FALSE(promise);
    EXPECT_EQ(seen, (std::vector<QString>{"3", "3"}));
}

} // namespace
} // namespace gs
