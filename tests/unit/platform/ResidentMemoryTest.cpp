#include "platform/ResidentMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace gs {
namespace {

TEST(ResidentMemory, GrowsByWhatTheProcessTouches) {
    const auto before = residentMemoryBytes();
    ASSERT_TRUE(before.has_value());
    EXPECT_GT(*before, 0);
    constexpr std::size_t kTouched = 64 * 1024 * 1024;
    auto block = std::make_unique<char[]>(kTouched);
    std::memset(block.get(), 1, kTouched);
    const auto after = residentMemoryBytes();
    ASSERT_TRUE(after.has_value());
    EXPECT_GE(*after - *before, static_cast<qint64>(kTouched / 2));
    EXPECT_EQ(block[kTouched - 1], 1);
}

} // namespace
} // namespace gs
