/*
 * Tests how an avatar turns the events of animation clips into signals, and what it works out from
 * the clip on the way. The fixture listens to the avatar's signals and writes each into a list as
 * text, argument included, so tests compare plain strings. Fire hands a clip's event straight to
 * its handler, which needs no animator; one test plays a real animator to check the whole path.
 * The others cover the loot event of the death clip, the camera shake and the fade-out, each with
 * and without the objects it needs.
 */
#include "combat/units/AvatarConfig.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/FakeRendererFadeOut.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationEventHandlers.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Short form of an event for the tables below. The value may be left out and matters only to an
// event that takes a number.
struct TimedEvent {
    std::string name;
    float time = 0.0f;
    float value = 0.0f;
};

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length,
                                            const std::vector<TimedEvent>& events) {
    auto clip = engine::AnimationClip::Create(name, length);
    std::vector<engine::AnimationEvent> made;
    for (const TimedEvent& e : events) {
        engine::AnimationEvent event;
        event.functionName = e.name;
        event.time = e.time;
        event.floatParameter = e.value;
        made.push_back(std::move(event));
    }
    // The events are handed over as one complete list, which is why they are gathered first.
    clip->SetEvents(std::move(made));
    return clip;
}

// Two decimals hide float rounding, so 0.5 - 0.2 reads 0.30 whatever its last bits are and the
// strings can be compared exactly.
std::string Text(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}
// Keeps a missing time, none, apart from a time of zero, 0.00.
std::string Text(std::optional<float> value) { return value ? Text(*value) : "none"; }

class AvatarConfigTest : public engine::test::EngineTest {
protected:
    AvatarConfigTest() {
        // Made first, so the game is there before the avatar and before any fake service a test
        // creates.
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        body = engine::SceneObject::Create("Avatar");
        avatar = body->AddComponent<AvatarConfig>();
        // The signal's type picks the Listen overload, so timed signals get their time appended.
        // The two signals with a float or a bool argument are subscribed by hand.
        Listen(avatar->AttackPrepared(), "AttackPrepared");
        Listen(avatar->AttackStarted(), "AttackStarted");
        Listen(avatar->AttackStopped(), "AttackStopped");
        Listen(avatar->Jumped(), "Jumped");
        Listen(avatar->RanToJump(), "RanToJump");
        Listen(avatar->PerformStopped(), "PerformStopped");
        Listen(avatar->DropLoot(), "DropLoot");
        Listen(avatar->FindTarget(), "FindTarget");
        Listen(avatar->RotateTowardsStarted(), "RotateTowardsStarted");
        Listen(avatar->RotateTowardsStopped(), "RotateTowardsStopped");
        avatar->SetMovementSpeedMultiplier().AddListener(base::signals::Signal<float>::Callback::FromLambda(
            [this](float m) { signals.push_back("SetMovementSpeedMultiplier:" + Text(m)); }));
        avatar->CanBeTargeted().AddListener(base::signals::Signal<bool>::Callback::FromLambda(
            [this](bool can) { signals.push_back(std::string("CanBeTargeted:") + (can ? "true" : "false")); }));
        Listen(avatar->AbilityStarted(), "AbilityStarted");
    }

    void Listen(base::signals::Signal<>& signal, std::string name) {
        // The callback lives on after Listen returns, so it takes the name into itself; a
        // reference to the parameter would dangle.
        signal.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this, name = std::move(name)] { signals.push_back(name); }));
    }
    void Listen(AvatarConfig::TimedSignal& signal, std::string name) {
        signal.AddListener(AvatarConfig::TimedSignal::Callback::FromLambda(
            [this, name = std::move(name)](std::optional<float> time) { signals.push_back(name + ":" + Text(time)); }));
    }

    // Delivers the clip's event of that name the way an animator does: through its registered handler.
    void Fire(const engine::AnimationClip& clip, const std::string& name) {
        const engine::AnimationEventHandlers::Handler* handler = engine::AnimationEventHandlers::Find(*avatar, name);
        // Leaves only Fire, not the calling test, which carries on after the failure.
        ASSERT_NE(handler, nullptr) << name;
        // The event is taken from the clip because the handler gets nothing else to measure by:
        // the time until the end event comes from the clip this event belongs to. If a name occurs
        // twice, the first one is delivered.
        for (const engine::AnimationEvent& e : clip.Events())
            if (e.functionName == name) return (*handler)(*avatar, e);
        FAIL() << "no event " << name;
    }

    engine::SceneObject* body = nullptr;
    AvatarConfig* avatar = nullptr;
    std::vector<std::string> signals;
};

TEST_F(AvatarConfigTest, EveryEventDispatchesItsSignalWithItsArgument) {
    // The times give each timed event its own result: attack 0.5 - 0.2 = 0.30 and ability 2.8 -
    // 2.3 = 0.50. Both jump events measure to the one JumpEndByAnim at 1.4, which gives 0.80 from
    // 0.6 and 0.50 from 0.9.
    const auto clip = Clip("Everything", 3.0f,
                           {{"PrepareAttackByAnim", 0.1f},
                            {"PerformAttackByAnim", 0.2f},
                            {"StopAttackByAnim", 0.5f},
                            {"JumpUpByAnim", 0.6f},
                            {"RunToJumpUpByAnim", 0.9f},
                            {"JumpEndByAnim", 1.4f},
                            {"StopPerformingByAnim", 1.5f},
                            {"DropLootByAnim", 1.6f},
                            {"FindTargetByAnim", 1.7f},
                            {"StartRotateTowardsTargetByAnim", 1.8f},
                            {"StopRotateTowardsTargetByAnim", 1.9f},
                            {"SetMovementSpeedMultiplierByAnim", 2.0f, 0.75f},
                            {"SetCanBeTargetedByAnim", 2.1f},
                            {"SetCanNotBeTargetedByAnim", 2.2f},
                            {"StartAbilityByAnim", 2.3f},
                            {"StopAbilityByAnim", 2.8f}});
    struct Case {
        const char* event;
        const char* signal; // "" for an event that only marks a time
    };
    const Case cases[] = {
        {"PrepareAttackByAnim", "AttackPrepared"},
        {"PerformAttackByAnim", "AttackStarted:0.30"},
        {"StopAttackByAnim", "AttackStopped"},
        {"JumpUpByAnim", "Jumped:0.80"},
        {"RunToJumpUpByAnim", "RanToJump:0.50"},
        {"JumpEndByAnim", ""},
        {"StopPerformingByAnim", "PerformStopped"},
        {"DropLootByAnim", "DropLoot"},
        {"FindTargetByAnim", "FindTarget"},
        {"StartRotateTowardsTargetByAnim", "RotateTowardsStarted"},
        {"StopRotateTowardsTargetByAnim", "RotateTowardsStopped"},
        {"SetMovementSpeedMultiplierByAnim", "SetMovementSpeedMultiplier:0.75"},
        {"SetCanBeTargetedByAnim", "CanBeTargeted:true"},
        {"SetCanNotBeTargetedByAnim", "CanBeTargeted:false"},
        {"StartAbilityByAnim", "AbilityStarted:0.50"},
        {"StopAbilityByAnim", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, and the whole list is compared, so an event that raises a second
        // signal fails as well.
        signals.clear();
        Fire(*clip, c.event);
        // An empty name expects an empty list, not a list that holds one empty string.
        const std::vector<std::string> expected =
            std::string(c.signal).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.signal};
        EXPECT_EQ(signals, expected) << c.event;
    }
}

TEST_F(AvatarConfigTest, ATimedEventMeasuresToTheLastEndEventOfItsClip) {
    struct Case {
        const char* what;
        std::vector<TimedEvent> events;
        float start;
        std::optional<float> expected;
    };
    // With stops at 0.5 and 0.9 the later one counts, 0.9 - 0.2 = 0.7. A stop before the start
    // gives a negative time, 0.1 - 0.4 = -0.3, and not a missing one. A start of -1 means that the
    // time is unknown, so the result is empty although the clip has a stop.
    const std::vector<Case> cases{
        {"one stop", {{"StopAttackByAnim", 0.5f}}, 0.2f, 0.3f},
        {"no stop", {{"PrepareAttackByAnim", 0.5f}}, 0.2f, std::nullopt},
        {"two stops: the later counts", {{"StopAttackByAnim", 0.5f}, {"StopAttackByAnim", 0.9f}}, 0.2f, 0.7f},
        {"a stop before the start", {{"StopAttackByAnim", 0.1f}}, 0.4f, -0.3f},
        {"no start time", {{"StopAttackByAnim", 0.5f}}, -1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto clip = Clip("Attack", 1.0f, c.events);
        const std::optional<float> time = AvatarConfig::GetTimeBetweenEvents(clip.get(), c.start, "StopAttackByAnim");
        // Checks that both sides agree on having a value before either is read; when both are
        // empty the case has passed.
        ASSERT_EQ(time.has_value(), c.expected.has_value()) << c.what;
        if (time) {
            EXPECT_FLOAT_EQ(*time, *c.expected) << c.what;
        }
    }
    // No clip at all gives no time either.
    EXPECT_EQ(AvatarConfig::GetTimeBetweenEvents(nullptr, 0.2f, "StopAttackByAnim"), std::nullopt);

    // Without a stop event the attack is still signalled, only without a time.
    const auto once = Clip("Attack", 1.0f, {{"PerformAttackByAnim", 0.2f}});
    Fire(*once, "PerformAttackByAnim");
    EXPECT_EQ(signals, std::vector<std::string>{"AttackStarted:none"});
}

TEST_F(AvatarConfigTest, APlayingAnimatorTimesTheAttackByItsClip) {
    auto controller = engine::AnimatorController::Create("Unit");
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    // The default state plays from the start, so no parameter or transition is needed to reach the
    // attack.
    base.defaultState = "Attack";
    base.AddState("Attack", Clip("DefaultAttack", 1.0f, {{"PerformAttackByAnim", 0.2f}, {"StopAttackByAnim", 0.5f}}));
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(controller);
    avatar->avatarAnimator = animator;

    // Long enough to pass the stop at 0.5, and short enough that the clip, 1.0 long, does not
    // deliver its events a second time.
    driver.Run(30);
    EXPECT_EQ(signals, (std::vector<std::string>{"AttackStarted:0.30", "AttackStopped"}));
}

TEST_F(AvatarConfigTest, LootFallsByTheDeathClipOnlyWhenItHasTheEvent) {
    // From here each step supplies one more thing the answer depends on: an animator, an override
    // controller, and a death clip with the event.
    EXPECT_FALSE(avatar->HasDropLootEvent()) << "no animator";

    auto controller = engine::AnimatorController::Create("Unit");
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.defaultState = "Idle";
    base.AddState("Idle", Clip("DefaultIdle", 1.0f, {}));
    base.AddState("Dead", Clip("DefaultDead", 0.5f, {}));
    auto* animator = body->AddComponent<engine::Animator>();
    avatar->avatarAnimator = animator;
    animator->SetController(controller);
    EXPECT_FALSE(avatar->HasDropLootEvent()) << "no override controller";

    // Nothing is replaced yet, so the death clip is still DefaultDead, which has no events.
    auto overrides = engine::AnimatorOverrideController::Create("Slime", controller);
    animator->SetController(overrides);
    EXPECT_FALSE(avatar->HasDropLootEvent()) << "a death clip without the event";

    // The key is the name of the original clip, DefaultDead, and not the state's name, Dead. The
    // controller is already in use and the avatar has answered false, so the answer has to be
    // looked up again and not remembered.
    overrides->Set("DefaultDead", Clip("SlimeDead", 0.5f, {{"DropLootByAnim", 0.3f}}));
    EXPECT_TRUE(avatar->HasDropLootEvent());

    // A controller without a DefaultDead clip, so there is no slot to look in.
    auto bare = engine::AnimatorController::Create("Bare");
    bare->AddLayer("Base").stateMachine.AddState("Idle", Clip("DefaultIdle", 1.0f, {}));
    animator->SetController(engine::AnimatorOverrideController::Create("Empty", bare));
    EXPECT_FALSE(avatar->HasDropLootEvent()) << "no death clip";
}

TEST_F(AvatarConfigTest, TheShakeEventShakesTheRunCameraWithItsPreset) {
    const auto preset = engine::CameraShakePreset::Create("Stomp", 0.4f, 0.2f, 15.0f);
    // Built by hand because the event carries its preset as an object reference, which the Clip
    // helper does not fill.
    auto clip = engine::AnimationClip::Create("Stomp", 1.0f);
    engine::AnimationEvent shake;
    shake.functionName = "ShakeCameraByAnim";
    shake.time = 0.3f;
    shake.objectReferenceParameter = preset;
    clip->SetEvents({shake});

    Fire(*clip, "ShakeCameraByAnim"); // no run service yet: nothing to shake

    // The camera exists from here on, but the level does not know it until shaker is set, so the
    // second event must leave it alone.
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::CameraShake>();
    FakeGameLevelManager level;
    Fire(*clip, "ShakeCameraByAnim"); // a run without a camera
    level.shaker = camera;
    Fire(*clip, "ShakeCameraByAnim");
    // Three events but one record: those that came before the camera was set are dropped, not kept
    // for later.
    ASSERT_EQ(camera->Records().size(), 1u);
    EXPECT_EQ(camera->Records()[0].kind, engine::CameraShake::Record::Kind::Shake);
    EXPECT_EQ(camera->Records()[0].preset, preset);
}

TEST_F(AvatarConfigTest, TheFadeEventStartsTheAvatarsFadeOutWhenItHasOne) {
    const auto clip = Clip("Dead", 1.0f, {{"FadeOut", 0.5f}});
    // With no fade-out assigned the event must pass without effect.
    Fire(*clip, "FadeOut");
    EXPECT_EQ(avatar->AvatarFadeOut(), nullptr);

    // The field accepts any behaviour, so the type is checked when the fade-out is asked for. One
    // of another type reads as null and the event does nothing.
    avatar->avatarFadeOut = body->AddComponent<engine::test::Recorder>("not a fade", log);
    Fire(*clip, "FadeOut");
    EXPECT_EQ(avatar->AvatarFadeOut(), nullptr) << "a behaviour that is no fade-out is ignored";

    // Sits on an object of its own, so the avatar reaches it through the field assigned below.
    auto* fade = engine::SceneObject::Create("Renderer")->AddComponent<FakeRendererFadeOut>();
    fade->fadeTime = 0.8f;
    fade->delay = 0.1f;
    avatar->avatarFadeOut = fade;
    Fire(*clip, "FadeOut");
    ASSERT_EQ(fade->fades.size(), 1u);
    EXPECT_TRUE(fade->fades[0].authored);
    // The times are those set on the component. The event's own number, 0, and its place in the
    // clip, 0.5, play no part.
    EXPECT_EQ(fade->fades[0].fadeTime, 0.8f);
    EXPECT_EQ(fade->fades[0].delay, 0.1f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
