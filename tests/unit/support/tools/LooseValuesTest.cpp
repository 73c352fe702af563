/*
 * Feeds the same colour texts to colorFromHex, ColorConverter and ToolsMapper and expects equal
 * colours. On a refused text the first gives an empty optional and the other two throw, each its
 * own exception type.
 */
#include "support/tools/LooseValues.h"
#include "branding/models/ColorConverter.h"
#include "support/tools/ToolsMapper.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// The design converter and the context mapper read colours the same way; eight digits is the most.
TEST(LooseValues, BothColourReadersStopAtEightDigits) {
    const struct {
        const char* text;
        std::optional<QRgb> argb;
    } cases[] = {
        {"#FFFFFFFF", 0xFFFFFFFF},           {"12345678", 0x12345678},
        {"#123456789", std::nullopt},        {"1FFFFFFFF", std::nullopt},
        {"#0000000000000000", std::nullopt},
    };
    const ToolsMapper mapper;
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // A mismatch ends the test here, because the lines below dereference the optional.
        ASSERT_EQ(colorFromHex(text).has_value(), c.argb.has_value()) << c.text;
        if (c.argb) {
            EXPECT_EQ(colorFromHex(text)->rgba(), *c.argb) << c.text;
            EXPECT_EQ(ColorConverter::fromText(text).rgba(), *c.argb) << c.text;
            EXPECT_EQ(mapper.asColor(text).rgba(), *c.argb) << c.text;
        } else {
            EXPECT_THROW(ColorConverter::fromText(text), JsonError) << c.text;
            EXPECT_THROW(mapper.asColor(text), std::invalid_argument) << c.text;
        }
    }
}

} // namespace
} // namespace gs
