/*
 * Checks the life of an exit blocker that opens a window when the player walks into it, and of the
 * sacrifice offer that a hit withdraws. A trigger registers with the fake level manager when
 * created, is activated, opens its window on contact and leaves the blocker list once that window
 * closes. FakeWindows records the openings and lets a test close or refuse them. Contacts are made
 * by calling OnTriggerEnter2D directly, so no physics has to run.
 */
#include "runs/ui/InGameWindowTrigger.h"
#include "runs/ui/SacrificeTrigger.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/PlayerFixture.h"

#include "view/windows/WindowDefinition.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class InGameWindowTriggerTest : public engine::test::EngineTest {
protected:
    InGameWindowTriggerTest() {
        // The game object comes first and the two fakes after it. They are optionals so that they
        // can be built in this order in the constructor body.
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        level.emplace();
        windows.emplace();
        definition = engine::Asset::CreateInstance<WindowDefinition>();
        engine::SceneObject* player = engine::SceneObject::Create("Player");
        // The tag is what tells the two colliders apart: both are plain circles, and the contact
        // test expects a reaction to this one alone.
        player->SetTag("Player");
        playerCollider = player->AddComponent<engine::CircleCollider2D>();
        engine::SceneObject* other = engine::SceneObject::Create("Enemy");
        other->SetTag("Enemy");
        otherCollider = other->AddComponent<engine::CircleCollider2D>();
    }

    // A trigger set up as its template would be: the fields are in place before it is created.
    template <class T = InGameWindowTrigger>
    T* MakeTrigger(const std::string& sound = "Portal") {
        engine::SceneObject* object = engine::SceneObject::Create("Trigger");
        // Kept inactive while it is assembled, so the trigger wakes at SetActive(true) with its
        // animator, collider, definition and sound already set.
        object->SetActive(false);
        auto* animator = object->AddComponent<engine::Animator>();
        auto controller = engine::AnimatorController::Create("Trigger");
        // Fired reads these two parameters by name, so they have to exist on the controller.
        for (const char* name : {"Appear", "Disappear"})
            controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
        // The single state has no transitions, so nothing uses up a trigger once it is set and
        // Fired can still read it later.
        controller->AddLayer("Base").stateMachine.AddState("Idle");
        animator->SetController(controller);
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        T* trigger = object->AddComponent<T>();
        trigger->animator = animator;
        trigger->triggerCollider = collider;
        trigger->windowDefinition = definition;
        trigger->OpenSound = sound;
        object->SetActive(true);
        return trigger;
    }

    // Compares addresses, so it tells one trigger from another even when several are registered.
    bool Blocks(const IExitBlocker* trigger) const {
        return std::count(level->exitBlockers.begin(), level->exitBlockers.end(), trigger) > 0;
    }
    static engine::Collider2D* ColliderOf(const InGameWindowTrigger* trigger) { return trigger->triggerCollider.Get(); }
    // A trigger parameter reads as true from the moment it is set until it is consumed or reset.
    static bool Fired(const InGameWindowTrigger* trigger, const char* name) {
        return trigger->animator.Get()->GetBool(name);
    }
    static int Played(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.group == group; }));
    }

    std::optional<FakeGameLevelManager> level;
    std::optional<FakeWindows> windows;
    std::shared_ptr<WindowDefinition> definition;
    engine::Collider2D* playerCollider = nullptr;
    engine::Collider2D* otherCollider = nullptr;
};

TEST_F(InGameWindowTriggerTest, ANewTriggerIsARegisteredBlockerWithItsColliderOff) {
    InGameWindowTrigger* trigger = MakeTrigger();
    EXPECT_TRUE(Blocks(trigger));
    EXPECT_FALSE(trigger->IsBlockerActive());
    EXPECT_FALSE(ColliderOf(trigger)->Enabled());
    // MakeTrigger sets neither the enabled state nor the trigger flag of the collider, so both
    // come from the component itself.
    EXPECT_TRUE(ColliderOf(trigger)->IsTrigger());
    EXPECT_FALSE(Fired(trigger, "Appear"));
}

TEST_F(InGameWindowTriggerTest, ActivatingShowsItAndContactWithThePlayerOpensItsWindowWithItsContext) {
    InGameWindowTrigger* trigger = MakeTrigger();
    trigger->SetWindowContext(ObjectValue::Of(std::string("offer")));
    trigger->ActivateBlocker();
    EXPECT_TRUE(trigger->IsBlockerActive());
    EXPECT_TRUE(ColliderOf(trigger)->Enabled());
    EXPECT_TRUE(Fired(trigger, "Appear"));

    // The trigger is already active here, so it is the tag that turns this contact away, not the
    // state of the blocker.
    trigger->OnTriggerEnter2D(otherCollider);
    EXPECT_TRUE(windows->opened.empty()) << "only the player character opens it";
    EXPECT_FALSE(Fired(trigger, "Disappear"));

    trigger->OnTriggerEnter2D(playerCollider);
    ASSERT_EQ(windows->opened.size(), 1u);
    EXPECT_EQ(windows->opened[0].definition, definition);
    ASSERT_NE(windows->opened[0].context.As<std::string>(), nullptr);
    EXPECT_EQ(*windows->opened[0].context.As<std::string>(), "offer");
    EXPECT_TRUE(Fired(trigger, "Disappear"));
    EXPECT_EQ(Played("Portal"), 1);
    // Opening the window does not free the exit. The blocker stays registered until the close is
    // reported.
    EXPECT_TRUE(Blocks(trigger)) << "the exit stays closed while the window is open";

    trigger->OnTriggerEnter2D(playerCollider);
    EXPECT_EQ(windows->opened.size(), 1u) << "walking in again while it is open opens no second window";
}

TEST_F(InGameWindowTriggerTest, ClosingTheWindowRemovesTheBlockerAndRemovingTwiceIsHarmless) {
    InGameWindowTrigger* trigger = MakeTrigger("");
    trigger->ActivateBlocker();
    trigger->OnTriggerEnter2D(playerCollider);
    EXPECT_EQ(engine::SoundMiddleware::PlayedSounds().size(), 0u) << "no sound without one set";
    // Reports the close to whoever opened the window, and this is the moment the blocker leaves
    // the list and its collider goes off.
    windows->Close({});
    EXPECT_FALSE(Blocks(trigger));
    EXPECT_FALSE(trigger->IsBlockerActive());
    EXPECT_FALSE(ColliderOf(trigger)->Enabled());

    // A second registered blocker makes a wrong removal visible: the repeated RemoveBlocker must
    // leave the list at exactly this one entry.
    InGameWindowTrigger* other = MakeTrigger();
    trigger->RemoveBlocker();
    EXPECT_FALSE(trigger->IsBlockerActive());
    EXPECT_TRUE(Blocks(other)) << "removing again takes no other blocker away";
    EXPECT_EQ(level->exitBlockers.size(), 1u);
}

TEST_F(InGameWindowTriggerTest, ADestroyedTriggerRemovesItselfAndItsLateWindowCloseIsHarmless) {
    InGameWindowTrigger* trigger = MakeTrigger();
    trigger->ActivateBlocker();
    trigger->OnTriggerEnter2D(playerCollider);
    // The window is still open at this point, so the close below arrives for a trigger that no
    // longer exists. Its handler must cope with that and must not touch the dead object.
    engine::Object::DestroyImmediate(trigger->GetSceneObject());
    EXPECT_TRUE(level->exitBlockers.empty());
    windows->Close({});
    EXPECT_TRUE(level->exitBlockers.empty());
}

TEST_F(InGameWindowTriggerTest, AWindowThatCannotOpenLeavesTheExitOpen) {
    // A refused window never reports a close, so the trigger has to give up its blocker on
    // contact, or the exit would stay shut for the rest of the room.
    windows->refuse = true;
    InGameWindowTrigger* trigger = MakeTrigger();
    trigger->ActivateBlocker();
    trigger->OnTriggerEnter2D(playerCollider);
    EXPECT_FALSE(Blocks(trigger));
    EXPECT_FALSE(trigger->IsBlockerActive());
}

TEST_F(InGameWindowTriggerTest, ASacrificeOfferIsWithdrawnForGoodByAHitBeforeTheClear) {
    SacrificeTrigger* hit = MakeTrigger<SacrificeTrigger>();
    // The hit arrives before ActivateBlocker, while the offer is merely registered. It leaves the
    // blocker list and drops its damage listener in the same dispatch.
    level->playerTookDamage.Dispatch(DamageInfo{});
    EXPECT_FALSE(Blocks(hit)) << "the exit opens without the offer";
    EXPECT_EQ(level->playerTookDamage.ListenerCount(), 0u);
    // Activating a withdrawn offer must not put it back on the list.
    hit->ActivateBlocker();
    // The run service activates only registered blockers; a withdrawn one is not asked again.
    EXPECT_FALSE(Blocks(hit));

    // Created after the hit, so the damage above does not count against it and it runs the normal
    // course of activation, contact and close.
    SacrificeTrigger* clean = MakeTrigger<SacrificeTrigger>();
    clean->ActivateBlocker();
    EXPECT_TRUE(clean->IsBlockerActive());
    EXPECT_TRUE(ColliderOf(clean)->Enabled());
    clean->OnTriggerEnter2D(playerCollider);
    // One opening in total, so the withdrawn offer has opened nothing.
    ASSERT_EQ(windows->opened.size(), 1u);
    windows->Close({});
    EXPECT_FALSE(Blocks(clean));
    EXPECT_EQ(level->playerTookDamage.ListenerCount(), 0u) << "a removed offer stops listening";
}

TEST_F(InGameWindowTriggerTest, ADestroyedSacrificeTriggerStopsListening) {
    SacrificeTrigger* trigger = MakeTrigger<SacrificeTrigger>();
    // Listens from creation on, without waiting for activation, as a hit before the clear already
    // counts.
    EXPECT_EQ(level->playerTookDamage.ListenerCount(), 1u);
    engine::Object::DestroyImmediate(trigger->GetSceneObject());
    EXPECT_EQ(level->playerTookDamage.ListenerCount(), 0u);
    // With the listener gone, this dispatch has no destroyed trigger to call.
    level->playerTookDamage.Dispatch(DamageInfo{});
    EXPECT_TRUE(level->exitBlockers.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
