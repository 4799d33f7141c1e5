/*
 * Checks how hit effects get their colours, size and owner, and how an effect that has played
 * returns to a pool or is destroyed. The fixture creates one pool for the player's hits and one
 * for the enemies', and the owner flag on an effect decides which of them it returns to. Tests
 * build an inactive template, spawn a copy or activate the template itself, then step the engine
 * and measure game time until it is gone. Since time advances in frames, the measured times are
 * allowed one or two frames of slack.
 */
#include "combat/attack/AnimationDestroy.h"
#include "combat/attack/HitEffect.h"
#include "combat/attack/ParticleDestroy.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Transform;
using platform::spawnpool::SpawnPool;
using platform::spawnpool::SpawnPools;

class HitEffectsTest : public engine::test::EngineTest {
protected:
    HitEffectsTest() {
        // Effects look their pool up by name, so "PlayerHits" and "EnemyHits" must be spelled as
        // the effects expect.
        playerHits = &SpawnPools::Create("PlayerHits", *SceneObject::Create("PlayerHitsGroup"));
        enemyHits = &SpawnPools::Create("EnemyHits", *SceneObject::Create("EnemyHitsGroup"));
        driver.Step();
    }

    // An inactive effect template whose animator plays "Burst" (0.3 s) by default and knows the
    // "start" and "stop" triggers.
    static SceneObject* AnimatedEffect(bool isPlayer, const std::string& animationName, float delay,
                                       bool pooling = true) {
        SceneObject* effect = SceneObject::Create("Spark");
        // Switched off before the components are added, so that they start only once their fields
        // are filled in.
        effect->SetActive(false);
        auto controller = engine::AnimatorController::Create("Spark");
        controller->AddParameter("start", engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter("stop", engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        base.defaultState = "Burst";
        base.AddState("Burst").clip = engine::AnimationClip::Create("Burst", 0.3f);
        auto* animator = effect->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* destroy = effect->AddComponent<AnimationDestroy>();
        destroy->IsPlayer = isPlayer;
        destroy->_animationName = animationName;
        destroy->_delay = delay;
        destroy->_pooling = pooling;
        // Points at the template's own animator; a spawned copy must end up with a link to its
        // own.
        destroy->_animatorRef = animator;
        return effect;
    }

    // An inactive effect template whose particles play for `duration` seconds and emit nothing.
    static SceneObject* ParticleEffect(bool isPlayer, float delay, float duration, bool pooling = true) {
        SceneObject* effect = SceneObject::Create("Dust");
        effect->SetActive(false);
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        particles->Main().duration = duration;
        particles->Main().looping = false;
        // Off, so that particles seen playing were not started by the system's own awakening.
        particles->Main().playOnAwake = false;
        // With nothing emitted there are no particles left to live out their time, and the system
        // stops when its duration is over.
        particles->Emission().enabled = false;
        auto* destroy = effect->AddComponent<ParticleDestroy>();
        destroy->isPlayer = isPlayer;
        destroy->delay = delay;
        destroy->pooling = pooling;
        return effect;
    }

    static Transform* SpawnFrom(SpawnPool& pool, SceneObject* effect) {
        return pool.Spawn(effect->GetTransform(), {}, engine::Quaternion::Identity());
    }

    // Steps until the copy is back in its pool; the game time that took, or -1 after `limit` seconds.
    double SecondsUntilBack(SpawnPool& pool, Transform* copy, double limit = 3.0) {
        const double start = engine::Time::TimeAsDouble();
        while (pool.IsSpawned(copy)) {
            // A copy that never returns gives -1, which matches none of the expected times, so the
            // caller's check fails instead of looping on.
            if (engine::Time::TimeAsDouble() - start > limit) return -1.0;
            driver.Step();
        }
        return engine::Time::TimeAsDouble() - start;
    }

    SpawnPool* playerHits = nullptr;
    SpawnPool* enemyHits = nullptr;
};

TEST_F(HitEffectsTest, SetUpEffectColoursTheSetSpritesAndScalesTheObject) {
    SceneObject* effect = SceneObject::Create("Hit");
    SceneObject* sparkle = SceneObject::Create("Sparkle");
    sparkle->GetTransform()->SetParent(effect->GetTransform(), false);
    auto* sprite = effect->AddComponent<engine::SpriteRenderer>();
    auto* sparkleSprite = sparkle->AddComponent<engine::SpriteRenderer>();
    auto* hit = effect->AddComponent<HitEffect>();
    hit->SpriteColor = sprite;
    hit->SparkleColor = sparkleSprite;

    // The first colour goes to the main sprite, the second to the sparkle, and the size becomes
    // the scale on all three axes.
    hit->SetUpEffect(1.5f, engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(sparkleSprite->GetColor(), engine::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(effect->GetTransform()->LocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f));

    // Without sprites only the size is set.
    auto* bare = SceneObject::Create("Bare")->AddComponent<HitEffect>();
    bare->SetUpEffect(0.25f, engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(bare->GetTransform()->LocalScale(), engine::Vector3(0.25f, 0.25f, 0.25f));
}

TEST_F(HitEffectsTest, AHitEffectHandsItsOwnerFlagToItsAnimationDestroy) {
    SceneObject* effect = AnimatedEffect(false, "", 0.0f);
    auto* hit = effect->AddComponent<HitEffect>();
    hit->AnimationDestroy = effect->GetComponent<AnimationDestroy>();
    // Set while the object is still inactive and opposite to the template's false. The flag is
    // handed over during activation, with no frame stepped in between.
    hit->IsPlayer = true;
    effect->SetActive(true);
    EXPECT_TRUE(effect->GetComponent<AnimationDestroy>()->IsPlayer);
}

TEST_F(HitEffectsTest, AnimationDestroyReturnsToItsPoolAfterItsAnimation) {
    struct Case {
        const char* name;
        bool isPlayer;
        std::string animation;
        float delay;
        double seconds;
    };
    // "Burst" lasts 0.3 s, so with a delay of 0.2 s it takes 0.5 s. An unknown clip counts as
    // length 0, which leaves the 0.1 s delay. Without a name the time is fixed: waiting for the
    // delay of 5 s would pass the 3 s limit and give -1.
    const Case cases[] = {
        {"no name: 0.467 s whatever the delay", true, "", 5.0f, 0.467},
        {"named clip: its length plus the delay", false, "Burst", 0.2f, 0.5},
        {"unknown clip: the delay alone", true, "Missing", 0.1f, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spawned from the pool of the effect's owner, since that is the one it will return to.
        SpawnPool& pool = c.isPlayer ? *playerHits : *enemyHits;
        Transform* copy = SpawnFrom(pool, AnimatedEffect(c.isPlayer, c.animation, c.delay));
        EXPECT_NEAR(SecondsUntilBack(pool, copy), c.seconds, driver.FrameTime() + 1e-4);
        EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(HitEffectsTest, AnimationDestroyStartsTheAnimatorWhenHandedOutAndStopsItWhenTakenBack) {
    SceneObject* effect = AnimatedEffect(true, "", 0.0f);
    Transform* copy = SpawnFrom(*playerHits, effect);
    auto* destroy = copy->GetSceneObject()->GetComponent<AnimationDestroy>();
    engine::Animator* animator = destroy->_animatorRef.Get();
    // The copy's link must lead to the animator on the copy, otherwise the checks below would read
    // the template's.
    ASSERT_EQ(animator, copy->GetSceneObject()->GetComponent<engine::Animator>());
    EXPECT_TRUE(animator->Enabled());
    // Read before any frame is stepped, while the trigger is still set.
    EXPECT_TRUE(animator->GetBool("start"));
    EXPECT_FALSE(animator->GetBool("stop"));

    ASSERT_TRUE(playerHits->Despawn(copy));
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(animator->GetBool("stop"));

    // Handed out again, the stop of the last return is cleared.
    ASSERT_EQ(SpawnFrom(*playerHits, effect), copy);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_FALSE(animator->GetBool("stop"));
    EXPECT_TRUE(animator->GetBool("start"));
}

TEST_F(HitEffectsTest, AnimationDestroyWithoutPoolingDestroysAfterTheCurrentStatePlusTheDelay) {
    SceneObject* effect = AnimatedEffect(true, "", 0.2f, false);
    // Turns false once the object is destroyed, which is what the loop below waits for.
    engine::Ref<SceneObject> alive = effect;
    const double start = engine::Time::TimeAsDouble();
    effect->SetActive(true);
    while (alive && engine::Time::TimeAsDouble() - start < 2.0) driver.Step();
    EXPECT_FALSE(alive);
    // The current state's clip of 0.3 s plus the delay of 0.2 s. The fixed 0.467 s of the pooled
    // case without a name does not apply here.
    EXPECT_NEAR(engine::Time::TimeAsDouble() - start, 0.5, driver.FrameTime() + 1e-4);
}

TEST_F(HitEffectsTest, ParticleDestroyReturnsToTheHitPoolOfItsOwnerOnceItsParticlesStopped) {
    struct Case {
        const char* name;
        bool isPlayer;
        float delay;
    };
    for (const Case& c : {Case{"player's effect", true, 0.1f}, Case{"enemy's effect", false, 0.3f}}) {
        SCOPED_TRACE(c.name);
        SpawnPool& pool = c.isPlayer ? *playerHits : *enemyHits;
        // The pool of the other side is watched as well, to show that the owner flag alone picks
        // the target.
        SpawnPool& other = c.isPlayer ? *enemyHits : *playerHits;
        Transform* copy = SpawnFrom(pool, ParticleEffect(c.isPlayer, c.delay, 0.2f));
        auto* particles = copy->GetSceneObject()->GetComponent<engine::ParticleSystem>();
        EXPECT_EQ(copy->GetSceneObject()->GetComponent<ParticleDestroy>()->_particleSystem.Get(), particles);
        EXPECT_TRUE(particles->IsPlaying());
        // Nothing is asked of the pool while the particles play.
        driver.Run(5);
        EXPECT_TRUE(particles->IsPlaying());
        EXPECT_EQ(pool.PendingDespawnCount(), 0u);
        // Five frames have already run, so they are added to the measured rest. The particles play
        // for 0.2 s and the delay follows: 0.3 s for the player's effect and 0.5 s for the
        // enemy's.
        EXPECT_NEAR(SecondsUntilBack(pool, copy) + 5 * driver.FrameTime(), 0.2 + c.delay,
                    2 * driver.FrameTime() + 1e-4);
        EXPECT_EQ(other.PendingDespawnCount(), 0u);
    }
}

TEST_F(HitEffectsTest, ParticleDestroyWithoutPoolingPlaysAtItsFirstFrameAndDestroysTheObject) {
    SceneObject* effect = ParticleEffect(true, 0.1f, 0.2f, false);
    engine::Ref<SceneObject> alive = effect;
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    effect->SetActive(true);
    // Activation alone does not start the particles; the first step does.
    EXPECT_FALSE(particles->IsPlaying());
    driver.Step();
    EXPECT_TRUE(particles->IsPlaying());
    // The clock starts after the step that began playback, so 0.2 s of particles and 0.1 s of
    // delay make up the 0.3 s expected below.
    const double start = engine::Time::TimeAsDouble();
    while (alive && engine::Time::TimeAsDouble() - start < 2.0) driver.Step();
    EXPECT_FALSE(alive);
    EXPECT_NEAR(engine::Time::TimeAsDouble() - start, 0.3, 2 * driver.FrameTime() + 1e-4);
}

TEST_F(HitEffectsTest, AnEffectWithoutItsHitPoolWarnsAndStaysOut) {
    // The effect below belongs to an enemy, so the pool it asks for is the one removed here.
    SpawnPools::Destroy("EnemyHits");
    SpawnPool& spare = SpawnPools::Create("Spare", *SceneObject::Create("SpareGroup"));
    // Must exist before the spawn, because the warning is logged while the copy is handed out.
    engine::LogCapture log;
    Transform* copy = SpawnFrom(spare, AnimatedEffect(false, "", 0.0f));
    EXPECT_TRUE(log.Contains("no pool named 'EnemyHits'"));
    driver.Run(40);
    // The pool that handed out the copy does not step in for the missing one, so the copy remains
    // spawned there.
    EXPECT_TRUE(spare.IsSpawned(copy));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
