/*
 * Runs the reward summary's reveal frame by frame and checks when each slot grows, pops and
 * sparkles, and when the end is signalled. The fixture builds the sound model, the effects pool,
 * three slots, a skip button and the controller, then its Step advances the clock and records the
 * first frame in which each event is seen. Tests drive the controller or a single effect and
 * compare those records with the configured delays, allowing about a frame of slack. Skipping,
 * replaying, destroyed objects and an inactive controller are covered as departures from that
 * normal run.
 */
#include "meta/rewards/RewardSummaryEffect.h"
#include "meta/rewards/RewardSummaryRevealController.h"

#include "tests/engine/EngineTest.h"

#include "combat/records/Pools.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// One simulated frame in seconds. It is also the basic tolerance of the timing checks, since an
// event can only be seen at the end of a frame.
constexpr float kFrame = 0.03f;

class RewardSummaryRevealTest : public engine::test::EngineTest {
protected:
    RewardSummaryRevealTest() {
        driver.SetFrameTime(kFrame);
        {
            // The sound name is assigned while the batch is still open; the inner scope closes the
            // batch before anything else is built.
            engine::ConstructionBatch batch;
            engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->SummaryPop = "Pop";
        }
        pool = &platform::spawnpool::SpawnPools::Create(Pools::SummaryEffectsPoolID,
                                                        *engine::SceneObject::Create("EffectsPool"));
        engine::SceneObject* prototype = engine::SceneObject::Create("Sparkle");
        // The template stays inactive and outside the pool's group, so ActiveEffects finds only
        // spawned copies.
        prototype->SetActive(false);
        sparkle = prototype->AddComponent<RewardSummaryEffect>();

        root = engine::SceneObject::Create("Slots")->GetTransform();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* slot = engine::SceneObject::Create("Slot");
            slot->GetTransform()->SetParent(root, false);
            // The slots stand at x = 0, 10 and 20, so a sparkle at the wrong slot shows up in the
            // position check.
            slot->GetTransform()->SetPosition(engine::Vector3(10.0f * static_cast<float>(i), 5.0f, 0.0f));
            slots.push_back(slot->GetTransform());
            alive.emplace_back(slot->GetTransform());
        }
        engine::SceneObject* skip = engine::SceneObject::Create("Skip");
        skipImage = skip->AddComponent<engine::Image>();
        skipButton = skip->AddComponent<engine::Button>();
        skipButton->SetTargetGraphic(skipImage);

        controllerObject = engine::SceneObject::Create("Reveal");
        // The controller is inactive while its fields are filled in, so it is activated with its
        // template, button and root already set.
        controllerObject->SetActive(false);
        reveal = controllerObject->AddComponent<RewardSummaryRevealController>();
        reveal->effectTemplate = sparkle;
        reveal->skipEffectWholeScreenButton = skipButton;
        reveal->effectRoot = root;
        reveal->startDelay = 0.5f;
        controllerObject->SetActive(true);
        // Records the clock at each signal, so a test can check both how often and when the reveal
        // ended.
        reveal->EffectCompletedSignal().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { completions.push_back(time); }));
    }

    void Step() {
        // The clock moves before the frame runs, because the completion listener reads it during
        // driver.Step and must see the same time as the checks below.
        time += kFrame;
        driver.Step();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Slots are read through the Ref, which gives null once a slot is destroyed; the raw
            // pointer in slots would dangle.
            const engine::Transform* slot = alive[i].Get();
            if (slot == nullptr) continue;
            const float scale = slot->LocalScale().x;
            // Only the first frame with a scale above zero counts as the start, and only the first
            // at full scale as grown. Replaying a reveal does not overwrite either.
            if (scale > 0.0f && !started[i]) started[i] = time;
            if (scale >= 1.0f && !grown[i]) grown[i] = time;
        }
        // A sparkle is matched to its slot by its attach target, and the first frame in which they
        // are paired is kept.
        for (RewardSummaryEffect* effect : ActiveEffects())
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (effect->AttachTarget() == slots[i] && !effected[i]) effected[i] = time;
        // The list of played sounds is cumulative, so popTimes is filled up to the total, and each
        // pop that is new in this frame gets this frame's time.
        std::size_t pops = 0;
        for (const auto& sound : engine::SoundMiddleware::PlayedSounds()) pops += sound.group == "Pop" ? 1 : 0;
        while (popTimes.size() < pops) popTimes.push_back(time);
    }
    // Runs whole frames until the clock is within half a frame of the end, so that float rounding
    // cannot add or drop one. RunFor(0.6) takes 20 frames, while RunFor(0.2) takes 7 and ends at
    // 0.21.
    void RunFor(float seconds) {
        const float end = time + seconds;
        while (time + kFrame * 0.5f < end) Step();
    }
    std::vector<RewardSummaryEffect*> ActiveEffects() const {
        std::vector<RewardSummaryEffect*> found;
        const engine::Transform* group = pool->Group();
        // Inactive children are passed over, so an instance that sits unused under the group does
        // not count as a playing sparkle.
        for (std::size_t i = 0; i < group->ChildCount(); ++i)
            if (group->GetChild(i)->GetSceneObject()->ActiveSelf())
                found.push_back(group->GetChild(i)->GetSceneObject()->GetComponent<RewardSummaryEffect>());
        return found;
    }
    // Both halves must be on: the button has to react and its image has to catch the pointer.
    bool SkipEnabled() const { return skipButton->Interactable() && skipImage->RaycastTarget(); }

    platform::spawnpool::SpawnPool* pool = nullptr;
    RewardSummaryEffect* sparkle = nullptr;
    engine::Transform* root = nullptr;
    std::vector<engine::Transform*> slots;
    // Runs parallel to slots, with the same index for the same slot.
    std::vector<engine::Ref<engine::Transform>> alive;
    engine::Image* skipImage = nullptr;
    engine::Button* skipButton = nullptr;
    engine::SceneObject* controllerObject = nullptr;
    RewardSummaryRevealController* reveal = nullptr;
    float time = 0.0f;
    // Empty means that the event has not been seen. The index is the slot's.
    std::optional<float> started[3], grown[3], effected[3];
    std::vector<float> popTimes;
    std::vector<float> completions;
};

TEST_F(RewardSummaryRevealTest, TheDefaultsAreTheDesignersStartingPoint) {
    engine::SceneObject* object = engine::SceneObject::Create("Defaults");
    const auto* defaults = object->AddComponent<RewardSummaryRevealController>();
    EXPECT_FLOAT_EQ(defaults->itemShowDelay, 0.2f);
    EXPECT_FLOAT_EQ(defaults->itemScaleTime, 0.3f);
    EXPECT_FLOAT_EQ(defaults->effectDelayAfterScaleUp, 0.1f);
    EXPECT_EQ(defaults->itemScaleEase, platform::tween::Ease::OutQuad);
    EXPECT_FLOAT_EQ(object->AddComponent<RewardSummaryEffect>()->minDuration, 2.0f);
}

TEST_F(RewardSummaryRevealTest, SlotsGrowOneAfterAnotherEachWithAPopAndASparkleThatFollowsIt) {
    EXPECT_FALSE(SkipEnabled());
    reveal->PlayRevealEffect();
    // The slots are hidden by the call itself, before any frame runs, so they cannot flash at full
    // size during the start delay.
    for (const engine::Transform* slot : slots) EXPECT_EQ(slot->LocalScale().x, 0.0f);
    EXPECT_TRUE(SkipEnabled());
    RunFor(1.5f);

    ASSERT_EQ(popTimes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(started[i] && grown[i] && effected[i]);
        // Slots start 0.2 apart after the 0.5 start delay, at 0.5, 0.7 and 0.9. As growing takes
        // 0.3, neighbours overlap.
        const float begin = 0.5f + 0.2f * static_cast<float>(i);
        // A slot starts growing in the frame that passes its start, with its pop.
        EXPECT_GT(popTimes[i], begin - 1e-3f);
        EXPECT_LE(popTimes[i], begin + kFrame + 1e-3f);
        // The scale may still be zero in the frame of the pop, so growth may show one frame later.
        EXPECT_LE(*started[i] - popTimes[i], kFrame + 1e-3f);
        EXPECT_NEAR(*grown[i] - popTimes[i], 0.3f, kFrame + 1e-3f);
        // The sparkle's delay runs from the start of growth, not from full size: slot 0 pops at
        // about 0.5, sparkles at about 0.6 and is full at about 0.8.
        EXPECT_NEAR(*effected[i] - popTimes[i], 0.1f, kFrame + 1e-3f);
        EXPECT_EQ(slots[i]->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    const std::vector<RewardSummaryEffect*> effects = ActiveEffects();
    ASSERT_EQ(effects.size(), 3u);
    for (RewardSummaryEffect* effect : effects) {
        EXPECT_EQ(effect->GetTransform()->Position(), effect->AttachTarget()->Position());
        EXPECT_EQ(effect->GetTransform()->Rotation(), engine::Quaternion::Identity());
    }
    // Moving a slot after its sparkle has started shows that the position is followed, not just
    // copied once.
    slots[1]->SetPosition(engine::Vector3(-7.0f, 3.0f, 0.0f));
    Step();
    for (RewardSummaryEffect* effect : effects) {
        if (effect->AttachTarget() == slots[1]) {
            EXPECT_EQ(effect->GetTransform()->Position(), engine::Vector3(-7.0f, 3.0f, 0.0f));
        }
    }

    ASSERT_EQ(completions.size(), 1u);
    // The signal waits for the last slot to be full: 0.5 start delay, two gaps of 0.2 and one
    // growth of 0.3 make 1.2.
    EXPECT_NEAR(completions[0], 0.5f + 0.4f + 0.3f, kFrame + 1e-3f);
    EXPECT_FALSE(SkipEnabled());
    // The skip button's click after the end changes nothing.
    skipButton->OnClick().Invoke();
    RunFor(0.5f);
    EXPECT_EQ(completions.size(), 1u);
    // Each sparkle goes back to the pool after its two seconds.
    RunFor(2.0f);
    EXPECT_TRUE(ActiveEffects().empty());
}

TEST_F(RewardSummaryRevealTest, ASkipWhileRevealingShowsEverySlotAtOnceAndSignalsOnce) {
    reveal->PlayRevealEffect();
    // At 0.6 the first slot is growing and the second, due at 0.7, has not begun.
    RunFor(0.6f);
    ASSERT_TRUE(started[0]);
    ASSERT_FALSE(started[1]);
    skipButton->OnClick().Invoke();
    // The signal comes from within the click, before the slots have reached full size.
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(SkipEnabled());
    RunFor(0.3f + kFrame);
    for (const engine::Transform* slot : slots) EXPECT_EQ(slot->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    // No pops for the skipped slots, no second signal.
    RunFor(1.0f);
    EXPECT_EQ(popTimes.size(), 1u);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RewardSummaryRevealTest, ASkipDuringTheStartDelaySignalsAtOnceAndAPlayAgainSignalsTheKilledRevealOnce) {
    reveal->PlayRevealEffect();
    RunFor(0.2f);
    reveal->TrySkipRevealEffect();
    ASSERT_EQ(completions.size(), 1u);
    // No frame has run since the skip, so the signal must carry the current time rather than wait
    // for the 0.5 delay.
    EXPECT_NEAR(completions[0], time, 1e-4f);
    RunFor(0.3f + kFrame);
    for (const engine::Transform* slot : slots) EXPECT_EQ(slot->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));

    reveal->PlayRevealEffect();
    RunFor(0.3f);
    // The second reveal is still in its start delay here. Playing again ends it, and its signal is
    // sent during this call, so a listener gets one signal for each reveal.
    reveal->PlayRevealEffect();
    EXPECT_EQ(completions.size(), 2u);
    RunFor(1.5f);
    EXPECT_EQ(completions.size(), 3u);
    // The third reveal has already ended and signalled, so killing it adds nothing.
    reveal->KillEffect();
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(RewardSummaryRevealTest, ARevealWithoutSlotsCompletesRightAfterTheStartDelay) {
    for (engine::Transform* slot : slots) engine::Object::DestroyImmediate(slot->GetSceneObject());
    // Clearing the list also keeps Step from visiting the destroyed slots, since its loops run to
    // slots.size().
    slots.clear();
    reveal->PlayRevealEffect();
    // 15 frames end at 0.45, just short of the 0.5 start delay, so the reveal must still be
    // skippable although it has nothing to show.
    RunFor(0.45f);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(SkipEnabled());
    RunFor(0.1f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_GE(completions[0], 0.5f - 1e-3f);
    EXPECT_LE(completions[0], 0.5f + kFrame + 1e-3f);
    EXPECT_FALSE(SkipEnabled());
}

TEST_F(RewardSummaryRevealTest, ASlotDestroyedBeforeItsSparkleDelayEndsGetsNone) {
    reveal->PlayRevealEffect();
    while (!started[0]) Step();
    // The slot has just started growing and its sparkle is due 0.1 later, so the target disappears
    // inside that delay.
    engine::Object::DestroyImmediate(slots[0]->GetSceneObject());
    RunFor(0.3f);
    EXPECT_FALSE(effected[0]);
    for (RewardSummaryEffect* effect : ActiveEffects()) EXPECT_NE(effect->AttachTarget(), nullptr);
}

TEST_F(RewardSummaryRevealTest, WithoutAnEffectTemplateOrWithTheControllerInactiveNoSparkleComes) {
    reveal->effectTemplate = nullptr;
    reveal->PlayRevealEffect();
    RunFor(1.5f);
    EXPECT_EQ(popTimes.size(), 3u);
    EXPECT_EQ(pool->Group()->ChildCount(), 0u);

    reveal->effectTemplate = sparkle;
    reveal->PlayRevealEffect();
    // The pops go on while the controller is inactive, 3 + 3 = 6, but nothing is spawned.
    controllerObject->SetActive(false);
    RunFor(1.5f);
    EXPECT_EQ(popTimes.size(), 6u);
    EXPECT_EQ(pool->Group()->ChildCount(), 0u);
}

TEST_F(RewardSummaryRevealTest, AnEffectReturnsAfterTheLargerOfItsMinimumAndItsParticlesAndPlayStaysInPlace) {
    engine::SceneObject* object = engine::SceneObject::Create("Loose");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->Main().duration = 3.0f;
    auto* effect = object->AddComponent<RewardSummaryEffect>();
    effect->effect = particles;
    // The larger value wins: particles of 3 seconds beat the minimum of 2, while particles of 1
    // second give way to it.
    EXPECT_FLOAT_EQ(effect->Duration(), 3.0f);
    particles->Main().duration = 1.0f;
    EXPECT_FLOAT_EQ(effect->Duration(), 2.0f);
    particles->Main().duration = 3.0f;

    object->GetTransform()->SetPosition(engine::Vector3(4.0f, 4.0f, 0.0f));
    effect->Play();
    EXPECT_EQ(effect->AttachTarget(), nullptr);
    // Stops at about 2.9 of the 3 seconds, and the next run passes the end. This shows that the
    // particles' length is used and not the 2 second minimum.
    RunFor(2.9f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(4.0f, 4.0f, 0.0f));
    RunFor(0.2f);
    // No pool handed it out: it is put away all the same.
    EXPECT_FALSE(object->ActiveSelf());

    engine::Transform* spawned =
        pool->Spawn(sparkle->GetTransform(), engine::Vector3(), engine::Quaternion::Identity());
    auto* pooled = spawned->GetSceneObject()->GetComponent<RewardSummaryEffect>();
    pooled->PlayOn(slots[2]);
    EXPECT_EQ(spawned->Position(), slots[2]->Position());
    // The sparkle template has no particle system set, so its copy lasts the 2 second minimum:
    // still out at about 1.9, back at about 2.1.
    RunFor(1.9f);
    EXPECT_TRUE(pool->IsSpawned(spawned));
    RunFor(0.2f);
    EXPECT_FALSE(pool->IsSpawned(spawned));
    EXPECT_EQ(pooled->AttachTarget(), nullptr);
}

TEST_F(RewardSummaryRevealTest, AnEffectPlayedAgainBeforeItReturnedStartsItsTimeAfresh) {
    engine::Transform* spawned =
        pool->Spawn(sparkle->GetTransform(), engine::Vector3(), engine::Quaternion::Identity());
    auto* pooled = spawned->GetSceneObject()->GetComponent<RewardSummaryEffect>();
    pooled->PlayOn(slots[0]);
    RunFor(1.5f);
    pooled->PlayOn(slots[1]);
    // The clock is now at about 3.4: past 2.0, where the first play would have ended, but before
    // 1.5 + 2.0 = 3.5, where the second one does.
    RunFor(1.9f); // past the first play's end
    EXPECT_TRUE(pool->IsSpawned(spawned));
    EXPECT_EQ(pooled->AttachTarget(), slots[1]);
    RunFor(0.2f);
    EXPECT_FALSE(pool->IsSpawned(spawned));
}

TEST_F(RewardSummaryRevealTest, ARevealThatEndsWithItsObjectSignalsNothingAndLeavesTheSlotsAlone) {
    reveal->PlayRevealEffect();
    RunFor(0.6f);
    ASSERT_TRUE(started[0]);
    // At 0.6 the last slot, due at 0.9, has not started. Unlike a skip or a replay, destroying the
    // controller sends no completion signal.
    engine::Object::DestroyImmediate(controllerObject);
    RunFor(1.5f);
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(grown[2]) << "the killed sequence grows no later slot";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
