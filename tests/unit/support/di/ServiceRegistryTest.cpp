#include "support/di/ServiceRegistry.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

struct Counter {
    explicit Counter(int v = 0) : value(v) {}
    int value;
};

TEST(ServiceRegistry, EachKindOfEntryHandsOutWhatItShould) {
    ScopedRegistry scope;
    auto& r = scope.registry();
    auto given = std::make_shared<Counter>(1);
    r.registerSingleton<Counter>(given);
    EXPECT_EQ(r.get<Counter>(), given);

    int created = 0;
    r.registerLazySingleton<int>([&] {
        ++created;
        return std::make_shared<int>(7);
    });
    EXPECT_EQ(created, 0);
    EXPECT_EQ(r.get<int>(), r.get<int>());
    EXPECT_EQ(created, 1);

    r.registerFactory<double>([] { return std::make_shared<double>(2.5); });
    EXPECT_NE(r.get<double>(), r.get<double>());

    r.registerFactoryParam<std::string, int, char>([](int n, char c) { return std::make_shared<std::string>(n, c); });
    EXPECT_EQ(*r.get<std::string>(3, 'x'), "xxx");
}

TEST(ServiceRegistry, UnregisteredLookupThrowsAndUnregisterForgets) {
    ScopedRegistry scope;
    auto& r = scope.registry();
    EXPECT_THROW(r.get<Counter>(), std::logic_error);
    r.registerLazySingleton<Counter>([] { return std::make_shared<Counter>(); });
    EXPECT_TRUE(r.isRegistered<Counter>());
    r.unregister<Counter>();
    EXPECT_FALSE(r.isRegistered<Counter>());
}

TEST(ServiceRegistry, ScopedRegistryIsolatesTests) {
    ScopedRegistry outer;
    outer.registry().registerSingleton<Counter>(std::make_shared<Counter>(1));
    {
        ScopedRegistry inner;
        EXPECT_FALSE(ServiceRegistry::current().isRegistered<Counter>());
    }
    EXPECT_EQ(service<Counter>()->value, 1);
}

} // namespace
} // namespace gs
