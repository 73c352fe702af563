#include "support/async/StdFailure.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(WithStdException, EveryThrownValueReachesTheHandlerAsAStandardException) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::string expected;
    };
    for (const Case& c : {Case{"standard", std::make_exception_ptr(std::logic_error("bad state")), "bad state"},
                          Case{"other", std::make_exception_ptr(42), "unknown error"}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        withStdException(c.failure, [&](const std::exception& error) { seen.emplace_back(error.what()); });
        EXPECT_EQ(seen, std::vector<std::string>{c.expected});
    }
}

} // namespace
} // namespace gs
