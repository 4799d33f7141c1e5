#include "core/services/Services.h"

#include "tests/core/services/GameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Services = GameTest;

// The light header and the global object's facade are one registry: what one registers the other finds,
// and a shared service is released when its registration goes.
TEST_F(Services, FreeOperationsWorkOnTheGlobalObjectsRegistry) {
    auto shared = std::make_shared<Foo>("shared", log);
    std::weak_ptr<Foo> watch = shared;
    RegisterService<IFoo>(std::shared_ptr<IFoo>(std::move(shared)));
    ASSERT_NE(AGame::Service<IFoo>(), nullptr);
    EXPECT_EQ(Service<IFoo>()->Name(), "shared");
    IFoo* found = nullptr;
    EXPECT_TRUE(TryGetService<IFoo>(found));
    EXPECT_EQ(found, AGame::Service<IFoo>());

    EXPECT_FALSE(UnregisterService<IFoo>(NewFoo("other"))); // not the registered object
    EXPECT_EQ(UnregisterService<IFoo>(), found);
    EXPECT_FALSE(AGame::IsServiceRegistered<IFoo>());
    EXPECT_TRUE(watch.expired());

    Foo* plain = NewFoo("plain");
    AGame::RegisterService<IBar>(plain);
    EXPECT_TRUE(IsServiceRegistered<IBar>());
    EXPECT_TRUE(UnregisterService<IBar>(plain));
    EXPECT_EQ(Service<IBar>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
