#include "app/api/AuthSession.h"
#include "app/services/FullReconnect.h"
#include "app/services/QueueListener.h"
#include "app/services/ServiceAuth.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceReconnectManager.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// A face registered with its own instance would hold a second token, listener or reconnect state.
TEST(SetupDI, EachInterfaceOfAServiceIsThatServiceItself) {
    test::TestServices services(true);
    EXPECT_EQ(service<AuthSession>().get(), static_cast<AuthSession*>(service<ServiceAuth>().get()));
    EXPECT_EQ(service<QueueListener>().get(), static_cast<QueueListener*>(service<ServiceRabbit>().get()));
    EXPECT_EQ(service<FullReconnect>().get(), static_cast<FullReconnect*>(service<ServiceReconnectManager>().get()));
}

} // namespace
} // namespace gs
