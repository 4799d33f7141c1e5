/*
 * Checks how service components enter and leave the registry as their scene objects come and go. A
 * test adds a component to a new object, looks the service up through AGame by its key, and checks
 * which parent or scene the object ended up with. The component types differ in base class, key
 * and settings, so each shows one part of that behaviour. Objects are destroyed with
 * DestroyImmediate because the following line already expects the registry to have changed.
 */
#include "tests/core/services/GameTest.h"

#include "core/services/AService.h"
#include "core/services/AServiceManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ServiceComponents = GameTest;

class IManager : public IService {};
class IOther : public IService {};

class Manager : public AServiceManager<IManager>, public IManager {};

// Registered under its interface and under its own class.
class TwoKeyManager : public AServiceManager<IManager>, public IManager {
public:
    // The base call registers the interface key and the second call adds the class itself as
    // another key for the same object.
    void RegisterService() override {
        AServiceManager<IManager>::RegisterService();
        ABaseServiceOf<IManager>::RegisterService<TwoKeyManager>();
    }
    // Mirrors RegisterService key by key. A key left out here would still be registered after the
    // object is destroyed.
    void UnregisterService() override {
        AServiceManager<IManager>::UnregisterService();
        ABaseServiceOf<IManager>::UnregisterService<TwoKeyManager>();
    }
};

// Made with settings that apply before it wakes (as editor data would be).
class ConfiguredManager : public AServiceManager<IManager>, public IManager {
public:
    // The settings are stored during construction because AddComponent already registers and
    // protects the component. Values set after it returns would come too late for that.
    ConfiguredManager(bool registers, DestroyProtectionType protection) {
        _RegInGlobalManager = registers;
        _DestroyProtectionType = protection;
    }
};

// Keyed by an interface it does not implement.
class WrongKey : public AService<IOther>, public IManager {};
// Built on AService instead of AServiceManager: it registers itself too, but its object stays
// without a parent.
class PlainService : public AService<IManager>, public IManager {};

TEST_F(ServiceComponents, ManagerWithDefaultsIsAChildOfTheGlobalObjectAndFoundAtOnce) {
    auto* object = engine::SceneObject::Create("Manager");
    auto* manager = object->AddComponent<Manager>();
    EXPECT_EQ(AGame::Service<IManager>(), manager);
    EXPECT_EQ(object->GetTransform()->Parent(), game->GetTransform());
    engine::Object::DestroyImmediate(object);
    // Looking up a key with no service gives null, not an exception.
    EXPECT_EQ(AGame::Service<IManager>(), nullptr);
}

TEST_F(ServiceComponents, SecondManagerOfAKeyReplacesTheFirstWhichThenLeavesItAlone) {
    auto* first = engine::SceneObject::Create("First");
    first->AddComponent<Manager>();
    auto* second = engine::SceneObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(AGame::Service<IManager>(), second);
    // The first manager no longer holds the key, so its teardown must remove only itself. Removing
    // whatever is stored under the key would drop the second one.
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(AGame::Service<IManager>(), second);
}

TEST_F(ServiceComponents, TwoKeyServiceIsFoundUnderBothAndRemovedFromBoth) {
    auto* object = engine::SceneObject::Create("TwoKeys");
    auto* manager = object->AddComponent<TwoKeyManager>();
    EXPECT_EQ(AGame::Service<IManager>(), manager);
    EXPECT_EQ(AGame::Service<TwoKeyManager>(), manager);
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(AGame::IsServiceRegistered<IManager>());
    EXPECT_FALSE(AGame::IsServiceRegistered<TwoKeyManager>());
}

TEST_F(ServiceComponents, DestroyProtectionAndRegistrationFollowTheSettings) {
    using P = DestroyProtectionType;
    auto* unprotected = engine::SceneObject::Create("None");
    unprotected->AddComponent<ConfiguredManager>(true, P::None);
    // With None the object stays a root, yet it is registered: protection and registration are
    // separate settings.
    EXPECT_EQ(unprotected->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(AGame::IsServiceRegistered<IManager>());
    // Destroyed with its scene: it unregisters then.
    engine::Object::DestroyImmediate(unprotected);
    EXPECT_FALSE(AGame::IsServiceRegistered<IManager>());

    auto* kept = engine::SceneObject::Create("Kept");
    kept->AddComponent<ConfiguredManager>(true, P::DontDestroyOnLoad);
    EXPECT_EQ(kept->GetScene(), engine::Scenes::KeptAcrossLoadsScene());

    auto* silent = engine::SceneObject::Create("Silent");
    // Must go before the check below, because this object still holds the IManager key and would
    // make the silent one look registered.
    engine::Object::DestroyImmediate(kept);
    silent->AddComponent<ConfiguredManager>(false, P::MoveUnderGlobalManager);
    EXPECT_FALSE(AGame::IsServiceRegistered<IManager>());
    // Not registering does not stop the move under the global object.
    EXPECT_EQ(silent->GetTransform()->Parent(), game->GetTransform());
}

TEST_F(ServiceComponents, UnknownProtectionValueIsAnOutOfRangeError) {
    auto* object = engine::SceneObject::Create("Odd");
    // Created with a valid setting so that AddComponent succeeds; the unknown value is then set
    // and applied by hand.
    auto* manager = object->AddComponent<ConfiguredManager>(false, DestroyProtectionType::None);
    manager->_DestroyProtectionType = static_cast<DestroyProtectionType>(7);
    EXPECT_THROW(manager->ApplyDestroyProtectionType(), std::out_of_range);
}

TEST_F(ServiceComponents, ServiceRegistersWhenCreatedAndAWrongKeyRegistersNothing) {
    auto* object = engine::SceneObject::Create("Service");
    auto* service = object->AddComponent<PlainService>();
    EXPECT_EQ(AGame::Service<IManager>(), service);
    EXPECT_EQ(object->GetTransform()->Parent(), nullptr);
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(AGame::IsServiceRegistered<IManager>());

    // The component implements IManager but is keyed by IOther, so neither key may get an entry.
    engine::SceneObject::Create("Wrong")->AddComponent<WrongKey>();
    EXPECT_FALSE(AGame::IsServiceRegistered<IOther>());
    EXPECT_FALSE(AGame::IsServiceRegistered<IManager>());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
