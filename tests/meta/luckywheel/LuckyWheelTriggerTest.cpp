/*
 * Checks which window contexts the wheel trigger accepts, and that entering it opens a window with
 * the accepted pack while the exit is blocked. The fixture builds the game, a fake level and fake
 * windows, a player collider and the trigger. The test then offers several contexts, calls the
 * trigger's methods itself and reads the results from the fakes: the level lists the exit
 * blockers, and the windows record what was opened and with which context.
 */
#include "meta/luckywheel/LuckyWheelTrigger.h"
#include "meta/luckywheel/LuckyWheelDefinitionPack.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/PlayerFixture.h"

#include "view/windows/WindowDefinition.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Another kind of wheel pack than the meta game's.
class ForeignPack : public IInGameLuckyWheelDefinitionPack {};

class LuckyWheelTriggerTest : public engine::test::EngineTest {
protected:
    LuckyWheelTriggerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        // The fakes are optionals so that they can be built here, after the game object; as plain
        // members they would be constructed before this body runs.
        level.emplace();
        windows.emplace();
        engine::SceneObject* player = engine::SceneObject::Create("Player");
        player->SetTag("Player");
        playerCollider = player->AddComponent<engine::CircleCollider2D>();
        engine::SceneObject* object = engine::SceneObject::Create("Wheel");
        // The object stays inactive until its collider, window and pack are set, so the trigger
        // has them when it becomes active.
        object->SetActive(false);
        trigger = object->AddComponent<LuckyWheelTrigger>();
        trigger->triggerCollider = object->AddComponent<engine::CircleCollider2D>();
        trigger->windowDefinition = engine::Asset::CreateInstance<WindowDefinition>();
        trigger->wheelDefinitionPack = authored;
        object->SetActive(true);
    }
    // Looks for this very trigger among the level's exit blockers, so another blocker would not
    // count.
    bool Blocks() const { return std::count(level->exitBlockers.begin(), level->exitBlockers.end(), trigger) > 0; }

    std::optional<FakeGameLevelManager> level;
    std::optional<FakeWindows> windows;
    engine::Collider2D* playerCollider = nullptr;
    std::shared_ptr<LuckyWheelDefinitionPack> authored = engine::Asset::CreateInstance<LuckyWheelDefinitionPack>();
    LuckyWheelTrigger* trigger = nullptr;
};

TEST_F(LuckyWheelTriggerTest, OnlyAWheelPackIsTakenAsTheContextAndTheWindowGetsIt) {
    EXPECT_EQ(trigger->WindowContext().As<LuckyWheelDefinitionPack>(), authored.get()) << "the authored pack";
    // Three contexts are refused in turn: a string, a pack of another class and an empty value.
    // The foreign pack has the right interface, so the interface alone is not enough. A refused
    // context leaves the current pack in place and does not clear it.
    trigger->SetWindowContext(ObjectValue::Of(std::string("offer")));
    trigger->SetWindowContext(
        ObjectValue(std::shared_ptr<IInGameLuckyWheelDefinitionPack>(engine::Asset::CreateInstance<ForeignPack>())));
    trigger->SetWindowContext(ObjectValue());
    EXPECT_EQ(trigger->wheelDefinitionPack, authored);
    EXPECT_EQ(trigger->WindowContext().As<LuckyWheelDefinitionPack>(), authored.get());

    // The world's pack comes in as the run sees it.
    auto world = engine::Asset::CreateInstance<LuckyWheelDefinitionPack>();
    // The pointer is of the interface type, yet the pack is accepted because the object behind it
    // is a LuckyWheelDefinitionPack.
    trigger->SetWindowContext(ObjectValue(std::shared_ptr<IInGameLuckyWheelDefinitionPack>(world)));
    EXPECT_EQ(trigger->wheelDefinitionPack, world);

    // The blocker is activated before the player enters, and the exit is free again only once the
    // window has closed.
    trigger->ActivateBlocker();
    trigger->OnTriggerEnter2D(playerCollider);
    ASSERT_EQ(windows->opened.size(), 1u);
    EXPECT_EQ(windows->opened[0].context.As<LuckyWheelDefinitionPack>(), world.get());
    EXPECT_TRUE(Blocks()) << "the exit stays closed while the wheel is open";
    windows->Close({});
    EXPECT_FALSE(Blocks());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
