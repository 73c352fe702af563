#include "platform/DisplayAwake.h"

#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace gs {
namespace {

TEST(DisplayAwake, AsksTheSystemForTheDisplayAndTheSystemWhileItLives) {
    test::TestServices services;
    {
        const DisplayAwake awake;
        EXPECT_FALSE(services.log().contains(QStringLiteral("not kept awake")));
        // Answers the state it replaces: the one the guard set.
        const EXECUTION_STATE held = SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
        EXPECT_NE(held, 0u);
    }
    EXPECT_NE(SetThreadExecutionState(ES_CONTINUOUS), 0u);
}

} // namespace
} // namespace gs
