/*
 * Drives enemies through waking, first frame, damage and death, and compares a shared log of level
 * signals with the exact order expected. The fixture subscribes before it makes an enemy, so the
 * signal raised on waking is caught too, and tests clear the log once the part they do not check
 * is over. Brains and probes write into that same log, which lets signals, brain calls and state
 * snapshots be ordered against each other. Many tests turn off the death animation so that dying
 * completes within a few frames.
 */
#include "combat/units/Enemy.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/units/DummyUnit.h"
#include "combat/units/ShieldController.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/audio/VolumeManager.h"

#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/AnimationEvent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A brain that runs a probe when it is stopped.
class StopProbeBrain : public RecordingBrain {
public:
    void StopMovementAndBehavior() override {
        // The base call writes its log entry first, so whatever the probe adds appears directly
        // after the stop it belongs to.
        RecordingBrain::StopMovementAndBehavior();
        if (onStop) onStop();
    }
    std::function<void()> onStop;
};

// Runs a probe when its object goes inactive.
class DisableProbe : public engine::ScriptBehaviour {
public:
    std::function<void()> onDisable;

protected:
    // An unset probe is skipped, so the object may go inactive before or without a test having
    // installed one.
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

class EnemyTest : public UnitFixture {
protected:
    EnemyTest() {
        // With 100 health, a hit of 100, or hits of 30 and 70, is exactly lethal; the damage
        // figures in the tests below are chosen for this value.
        unitData->health = 100.0f;
        Listen(level.enemyAwaken, "EnemyAwaken");
        Listen(level.enemyStarted, "EnemyStarted");
        Listen(level.enemyPreparedToDie, "EnemyPreparedToDie");
        Listen(level.enemyReadyToLoot, "EnemyReadyToLoot");
        Listen(level.enemyDied, "EnemyDied");
        // This signal also carries the damage record, so its callback type differs from the one
        // Listen accepts.
        level.enemyTookDamage.AddListener(base::signals::Signal<Enemy*, DamageInfo>::Callback::FromLambda(
            [this](Enemy*, DamageInfo) { calls.push_back("EnemyTookDamage"); }));
    }

    // The name is moved into the callback, which owns it and can outlive this call.
    void Listen(FakeGameLevelManager::EnemySignal& signal, std::string name) {
        signal.AddListener(FakeGameLevelManager::EnemySignal::Callback::FromLambda(
            [this, name = std::move(name)](Enemy*) { calls.push_back(name); }));
    }

    Enemy* MakeEnemy(const std::function<void(Enemy&)>& configure = {}) { return Make<Enemy>(configure); }

    // Returns the group names in the order played, which lets tests check that the hit sound comes
    // before the death sound.
    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> out;
        for (const engine::SoundMiddleware::PlayedSound& sound : engine::SoundMiddleware::PlayedSounds())
            out.push_back(sound.group);
        return out;
    }
};

TEST_F(EnemyTest, HealthAndShieldFollowTheRoomsHealthMultiplier) {
    unitData->health = 120.0f;
    level.healthMultiplier = 1.5f;
    FakeManaBar* bar = nullptr;
    ShieldController* shield = nullptr;
    Enemy* enemy = MakeEnemy([&](Enemy& e) {
        shield = e.GetSceneObject()->AddComponent<ShieldController>();
        shield->_initialShieldDurabilityPercent = 50.0f;
        e.protectorComponent = shield;
        bar = e.GetSceneObject()->AddComponent<FakeManaBar>();
        e.manaBar = bar;
    });
    // 120 * 1.5 = 180, and the enemy starts with all of it.
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 180.0f);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 180.0f);
    // The shield's 50 percent is taken from the multiplied health: 180 * 0.5 = 90, where the
    // unscaled 120 would give 60. The mana bar takes the same 90 as its maximum.
    EXPECT_FLOAT_EQ(shield->CurrentDurability, 90.0f);
    EXPECT_FLOAT_EQ(enemy->startingDurabilityOfProtectorComponent, 90.0f);
    EXPECT_FLOAT_EQ(bar->max, 90.0f);
}

TEST_F(EnemyTest, ItsLifeIsReportedInOrderWithItsState) {
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    // The player is set before the enemy is made, so it is there to be taken as the target by the
    // end of the first frame.
    level.player = hero->AddComponent<TestPlayer>();
    Enemy* enemy = MakeEnemy([](Enemy& e) { e.shouldAnimDeath = false; });
    EXPECT_EQ(calls, (CallLog{"EnemyAwaken"}));
    EXPECT_EQ(enemy->State(), EnemyState::Preparing);

    driver.Step();
    EXPECT_EQ(calls, (CallLog{"EnemyAwaken", "EnemyStarted"}));
    EXPECT_EQ(enemy->State(), EnemyState::Prepared);
    EXPECT_EQ(enemy->CurrentTarget(), level.player);
    // The first frame only leads to Prepared; Ready needs this explicit call.
    enemy->SetReady(true);
    EXPECT_EQ(enemy->State(), EnemyState::Ready);

    // The two hits add up to 100. Each is reported, but the death signals follow once, after the
    // second.
    Take(*enemy, Hit(30.0f));
    Take(*enemy, Hit(70.0f));
    driver.Run(3);
    EXPECT_EQ(calls, (CallLog{"EnemyAwaken", "EnemyStarted", "EnemyTookDamage", "EnemyTookDamage", "EnemyPreparedToDie",
                              "EnemyReadyToLoot", "EnemyDied"}));
    EXPECT_EQ(enemy->State(), EnemyState::Dead);
}

TEST_F(EnemyTest, AnEnemyKilledBeforeItsFirstFrameStaysDead) {
    struct Case {
        const char* name;
        std::function<void(Enemy&)> kill;
    };
    const Case cases[] = {
        {"removed at once", [](Enemy& e) { e.DieImmediately(); }},
        {"killed by a hit", [this](Enemy& e) { Take(e, Hit(100.0f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* enemy = MakeEnemy([](Enemy& e) { e.shouldAnimDeath = false; });
        // Drops the waking signal and whatever the previous case logged, so the counts below
        // concern this enemy's death alone.
        calls.clear();
        c.kill(*enemy);
        driver.Run(3);
        EXPECT_EQ(enemy->State(), EnemyState::Dead);
        // The first frame would normally raise EnemyStarted and set the state to Prepared. An
        // enemy that is already dead must skip that, or it would come back to life in the Prepared
        // state.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnemyStarted"), 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnemyDied"), 1);
    }
}

TEST_F(EnemyTest, HitsAbsorbedByTheShieldAreReportedToo) {
    Enemy* enemy = MakeEnemy([](Enemy& e) {
        auto* shield = e.GetSceneObject()->AddComponent<ShieldController>();
        // A shield that cannot be damaged takes the whole hit, so the health stays at 100 while
        // the damage signal is still raised.
        shield->_isDamageable = false;
        e.protectorComponent = shield;
    });
    driver.Step();
    calls.clear();
    Take(*enemy, Hit(30.0f));
    EXPECT_EQ(calls, (CallLog{"EnemyTookDamage"}));
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 100.0f);
}

TEST_F(EnemyTest, AnEnemyRemovedAtOnceDropsNothing) {
    Enemy* enemy = MakeEnemy();
    driver.Step();
    calls.clear();
    enemy->DieImmediately();
    // These signals are all raised within the call, with no frame in between. EnemyReadyToLoot is
    // absent, which sets this apart from an ordinary death.
    EXPECT_EQ(calls, (CallLog{"EnemyTookDamage", "EnemyPreparedToDie", "EnemyDied"}));
    EXPECT_FALSE(enemy->DropLoot());
}

TEST_F(EnemyTest, ADeathClipWithTheLootEventHandsTheLootOutAtThatEvent) {
    Enemy* enemy = MakeEnemy([&](Enemy&) {
        auto dead = MakeClip("SlimeDead", 0.5f);
        engine::AnimationEvent loot;
        // The event calls the enemy by this function name, so the name must match the method that
        // hands out the loot.
        loot.functionName = "DropLootByAnim";
        loot.time = 0.3f;
        dead->SetEvents({loot});
        // Puts the clip in place of the default death clip; the death animation then lasts 0.5 s
        // with the event at 0.3 s.
        overrides->Set("DefaultDead", dead);
    });
    driver.Step();
    calls.clear();
    Take(*enemy, Hit(100.0f));
    // Five frames end before the event, and the next fifteen pass it while the clip is still
    // running, which is why EnemyDied is not in the second log. The last twenty go beyond the end
    // of the clip.
    driver.Run(5);
    EXPECT_EQ(calls, (CallLog{"EnemyTookDamage", "EnemyPreparedToDie"})) << "not when dying starts";
    driver.Run(15);
    EXPECT_EQ(calls, (CallLog{"EnemyTookDamage", "EnemyPreparedToDie", "EnemyReadyToLoot"}));
    driver.Run(20);
    EXPECT_EQ(calls.back(), "EnemyDied");
}

TEST_F(EnemyTest, ABossIsNeverKnockedBackNorInstantlyKilled) {
    Enemy* boss = MakeEnemy([](Enemy& e) { e.isBoss = true; });
    int knockbacks = 0;
    boss->KnockbackSignal.AddListener(base::signals::Signal<float>::Callback::FromLambda([&](float) { ++knockbacks; }));
    // Kept in a named variable because the boss changes the record it is given, and the flag is
    // read again after the call.
    DamageInfo hit = Hit(10.0f, true);
    boss->TakeDamage(hit);
    EXPECT_FALSE(hit.PerformKnockback()) << "the caller's record is cleared";
    EXPECT_EQ(knockbacks, 0);

    // Full health is restored so that the 10 damage above plays no part in the check of
    // InstantKill.
    boss->SetCurrentHealth(boss->MaxHealth());
    boss->InstantKill();
    EXPECT_TRUE(boss->IsUnitAlive());
}

TEST_F(EnemyTest, ABosssDeathFadesTheBossMusicOutAndAnotherEnemysLeavesItPlaying) {
    engine::SceneObject* sounds = engine::SceneObject::Create("Sounds");
    engine::SceneObject* group = engine::SceneObject::Create("Boss");
    group->GetTransform()->SetParent(sounds->GetTransform(), false);
    group->AddComponent<engine::SoundGroup>();
    engine::SceneObject* variationObject = engine::SceneObject::Create("Boss");
    variationObject->GetTransform()->SetParent(group->GetTransform(), false);
    auto* music = variationObject->AddComponent<engine::SoundGroupVariation>();
    // The middleware goes on last, when its group and the group's variation already hang below it.
    sounds->AddComponent<engine::SoundMiddleware>();
    engine::SceneObject::Create("Model")->AddComponent<SoundModel>()->BossMusic = "Boss";
    auto* volume = engine::SceneObject::Create("Volume")->AddComponent<VolumeManager>();

    // The ordinary enemy comes first: its death leaves the music playing, while the boss in the
    // second round ends it.
    for (bool isBoss : {false, true}) {
        SCOPED_TRACE(isBoss ? "boss" : "enemy");
        volume->EnableBossMusic();
        driver.Run(60);
        // Playing at full volume is asserted before the kill, so that music which never started
        // cannot pass for music that was faded out.
        ASSERT_TRUE(music->IsPlaying());
        ASSERT_FLOAT_EQ(music->Volume(), 1.0f);
        Enemy* enemy = MakeEnemy([isBoss](Enemy& e) {
            e.isBoss = isBoss;
            e.shouldAnimDeath = false;
        });
        driver.Step();
        Take(*enemy, Hit(100.0f));
        driver.Run(3);
        ASSERT_EQ(enemy->State(), EnemyState::Dead);
        // Death itself takes three frames here; these sixty give the fade time to finish before
        // the music is checked.
        driver.Run(60);
        EXPECT_EQ(music->IsPlaying(), !isBoss);
    }
}

TEST_F(EnemyTest, ItsSoundsComeFromTheFirstHitAndDeadRecords) {
    unitData->soundConfig = {SoundData(SoundType::Weapon, "Gun", "Shot"), SoundData(SoundType::Hit, "Humanoid", "Ouch"),
                             SoundData(SoundType::Hit, "Animal", "Yelp"), SoundData(SoundType::Dead, "", "Thud"),
                             SoundData(SoundType::Dead, "", "Crash")};
    Enemy* enemy = MakeEnemy([](Enemy& e) { e.shouldAnimDeath = false; });
    // Of several records with the same type the first one counts: Ouch before Yelp, and Thud
    // before Crash. The weapon record ahead of them is passed over.
    EXPECT_EQ(enemy->HitSound(), "Ouch");
    EXPECT_EQ(enemy->DieSound(), "Thud");

    // The last argument switches the sound off. The hit still counts as damage, which the signal
    // count confirms.
    Take(*enemy, Hit(1.0f, false, false, false));
    EXPECT_TRUE(SoundsPlayed().empty()) << "no hit sound without makeSound";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EnemyTookDamage"), 1);
    // 1 + 99 = 100, so this single hit plays both sounds, first the hit and then the death.
    Take(*enemy, Hit(99.0f));
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Ouch", "Thud"}));

    unitData->soundConfig.clear();
    // With no records at all, the death sound falls back to the enemy's built-in default.
    EXPECT_EQ(MakeEnemy()->DieSound(), Enemy::DefaultDieSound);
}

TEST_F(EnemyTest, AStunnedEnemyCannotBeStunnedAgainForAWhile) {
    Enemy* enemy = MakeEnemy([this](Enemy& e) { e.GetSceneObject()->AddComponent<RecordingBrain>()->calls = &calls; });
    driver.Step();
    calls.clear();
    enemy->Stun(2.0f);
    EXPECT_TRUE(enemy->IsStunned());
    EXPECT_TRUE(animator->GetBool("Stunned"));
    driver.Run(50);
    // Comes while the first stun still runs and must have no effect: the log further down holds
    // one pause and one unpause, not two of each.
    enemy->Stun(2.0f);
    driver.Run(60);
    EXPECT_FALSE(enemy->IsStunned());
    EXPECT_FALSE(animator->GetBool("Stunned"));
    EXPECT_EQ(calls, (CallLog{"Brain.PauseMovementAndBehavior", "Brain.UnpauseMovementAndBehavior"}));

    // Together the runs make 50 + 60 + 150 = 260 frames since the first stun, enough for the
    // waiting time to be over.
    driver.Run(150);
    enemy->Stun(2.0f);
    EXPECT_TRUE(enemy->IsStunned()) << "5 s later it can be stunned again";
}

TEST_F(EnemyTest, PreparingToDieStopsEverythingBeforeTheBaseSteps) {
    engine::SceneObject* highlight = engine::SceneObject::Create("Highlight");
    auto* highlightProbe = highlight->AddComponent<DisableProbe>();
    engine::Collider2D* collider = nullptr;
    StopProbeBrain* brain = nullptr;
    Enemy* enemy = MakeEnemy([&](Enemy& e) {
        e.shouldAnimDeath = false;
        e.selectionHighlight = highlight;
        collider = e.GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        brain = e.GetSceneObject()->AddComponent<StopProbeBrain>();
        brain->calls = &calls;
    });
    // A burning effect is started so that the snapshots can show at which point effects are
    // stopped.
    enemy->ApplyEffectPerTick(EffectType::Fire, 1.0f, 10.0f);
    calls.clear();
    // Each snapshot records whether the enemy burns, whether its collider is on, whether the
    // highlight is active and how many sounds have played, so the step that changed something can
    // be read off between two entries.
    auto snapshot = [&](const std::string& when) {
        calls.push_back(when + (enemy->IsBurning() ? " burning" : " calm") +
                        (collider->Enabled() ? " solid" : " open") + (highlight->ActiveSelf() ? " lit" : " dark") +
                        " sounds:" + std::to_string(SoundsPlayed().size()));
    };
    // Added after the fixture's own listener, hence the plain signal name comes just before this
    // snapshot in the log.
    level.enemyPreparedToDie.AddListener(
        FakeGameLevelManager::EnemySignal::Callback::FromLambda([&](Enemy*) { snapshot("signal"); }));
    brain->onStop = [&] { snapshot("brain"); };
    highlightProbe->onDisable = [&] { snapshot("highlight"); };
    enemy->UnitPreparedToDie.AddListener(base::signals::Signal<>::Callback::FromLambda([&] { snapshot("base"); }));
    enemy->PrepareDie();
    // Read from left to right, the log fixes the order: the signal goes out while all is still on,
    // then effects stop before the brain does, the collider and highlight go off, the death sound
    // plays, and only then does the base signal fire. Loot follows at the end of the same call
    // because there is no death animation to wait for.
    EXPECT_EQ(calls,
              (CallLog{"EnemyPreparedToDie", "signal burning solid lit sounds:0", "Brain.StopMovementAndBehavior",
                       "brain calm solid lit sounds:0", "highlight calm open dark sounds:0",
                       "base calm open dark sounds:1", "EnemyReadyToLoot"}));
}

TEST_F(EnemyTest, ADummyKeepsItsHealthAndRaisesNothing) {
    DummyUnit* dummy = Make<DummyUnit>();
    calls.clear();
    // A hit of 500 is five times the dummy's health, so neither death nor any loss of health may
    // follow. Take returns false in both rounds, whether or not the hit asks for a sound.
    for (bool sound : {true, false}) EXPECT_FALSE(Take(*dummy, Hit(500.0f, true, false, sound)));
    EXPECT_FLOAT_EQ(dummy->CurrentHealth(), 100.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(SoundsPlayed().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
