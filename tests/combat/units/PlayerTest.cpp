/*
 * Checks the life of the player character: set-up, hits, healing, revival, death, experience and
 * effects. A hit passes invulnerability, then bonus health, then the last chance, and ends in a
 * revive offer or death; experience turns into level-ups and later a window. Health, bonus,
 * experience and revives live in the run object, so tests preset them before MakePlayer and read
 * them back there. Damage and healing act at once, while waits and some effects need driver steps
 * of 0.02 s. A test answers a window through windows.Close, which resumes what opened it.
 */
#include "combat/units/Player.h"

#include "combat/units/Enemy.h"
#include "combat/units/ReviveOfferContext.h"
#include "combat/units/ReviveWindowResult.h"

#include "tests/combat/support/PlayerFixture.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class PlayerTest : public PlayerFixture {
protected:
    PlayerTest() {
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->PlayerHurt = "Hurt";
        sounds->PlayerDeath = "Death";
        sounds->PlayerLevelUp = "LevelUp";
        sounds->QuarnisBorn = "Revive";
        // The listeners count calls instead of setting a flag, so a signal sent twice is noticed
        // as well.
        level.playerDied.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++deaths; }));
        level.playerLevelUp.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++levelUps; }));
        level.playerTookDamage.AddListener(
            base::signals::Signal<DamageInfo>::Callback::FromLambda([this](DamageInfo) { ++hitsReported; }));
    }

    // Gives a running total, so after an ignored hit the expected count is the earlier one, not
    // zero.
    static int Played(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.group == group; }));
    }

    SoundModel* sounds = nullptr;
    int deaths = 0;
    int levelUps = 0;
    int hitsReported = 0;
};

TEST_F(PlayerTest, SetUpTakesHealthFromTheRunAndBecomesTheRunsCharacter) {
    // These differ from the usual 100 health, so the checks show that set-up reads the run and not
    // a default.
    run.health = 70.0f;
    run.maxHealth = 120.0f;
    run.bonus = 6.0f;
    Player* player = MakePlayer();
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 70.0f);
    EXPECT_FLOAT_EQ(player->MaxHealth(), 120.0f);
    EXPECT_EQ(level.player, player);
    EXPECT_FLOAT_EQ(bar->lastMax, 120.0f);
    EXPECT_FLOAT_EQ(bar->lastCurrent, 70.0f);
    EXPECT_FLOAT_EQ(bar->lastBonus, 6.0f);
    // Comparing the whole list also shows that the weapon was set up exactly once.
    EXPECT_EQ(weapon->setups, (std::vector<float>{10.0f}));
    // Not the run's first room: no spawn effect.
    EXPECT_FALSE(effects->_spawn->IsPlaying());

    // A second character in the room leaves the first one the run's.
    run.nextRoom = 1;
    // The next room is now 1, which makes this the run's first room, so the spawn effect plays for
    // this character.
    Player* second = MakePlayer();
    EXPECT_EQ(level.player, player);
    EXPECT_NE(second, player);
    EXPECT_TRUE(effects->_spawn->IsPlaying());
}

TEST_F(PlayerTest, AHitDuringInvulnerabilityChangesNothing) {
    Player* player = MakePlayer();
    // The result tells whether the hit was fatal, not whether it landed: this one costs 10 health,
    // the next one is ignored, and both give false.
    EXPECT_FALSE(Take(*player, Hit(10.0f)));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 90.0f);
    EXPECT_FLOAT_EQ(run.health, 90.0f);
    EXPECT_EQ(run.damageTaken, 10);
    EXPECT_EQ(hitsReported, 1);
    EXPECT_EQ(Played("Hurt"), 1);
    // A baseline, so that the ignored hit can be shown to add no number.
    const std::size_t numbers = messages.numbers.size();

    EXPECT_FALSE(Take(*player, Hit(30.0f)));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 90.0f);
    EXPECT_EQ(run.damageTaken, 10);
    EXPECT_EQ(hitsReported, 1);
    EXPECT_EQ(messages.numbers.size(), numbers);
    EXPECT_EQ(Played("Hurt"), 1);

    // The hit took 10 of 100 health, a tenth, and so earned a tenth of the full-hit time.
    driver.Run(6); // 0.12 s: the 0.1 s are over
    EXPECT_FALSE(Take(*player, Hit(30.0f)));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 60.0f);
}

TEST_F(PlayerTest, AHitThatIgnoresInvulnerabilityGoesThroughTheRestOfTheIntake) {
    run.bonus = 15.0f;
    Player* player = MakePlayer();
    player->AddInvulnerabilityTime(5.0f, true);
    DamageInfo paid = Hit(40.0f);
    EXPECT_FALSE(player->TakeDamageIgnoringInvulnerability(paid));
    // The bonus pays 15 of the 40 and health the other 25, 100 - 25 = 75. The run's damage count
    // still takes the full 40.
    EXPECT_FLOAT_EQ(run.bonus, 0.0f) << "bonus health still takes it first";
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 75.0f);
    EXPECT_EQ(run.damageTaken, 40);
    EXPECT_EQ(hitsReported, 1);
    EXPECT_FALSE(Take(*player, Hit(10.0f))) << "ordinary hits are still ignored";
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 75.0f);

    // The last chance still saves the character once.
    DamageInfo deadly = Hit(500.0f);
    // The 5 s of invulnerability are still running, yet the hit reaches the last chance: 500
    // against 75 health leaves 1.
    EXPECT_FALSE(player->TakeDamageIgnoringInvulnerability(deadly));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 1.0f);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(PlayerTest, BonusHealthTakesTheHitFirstAndTheRestSetsTheInvulnerability) {
    level.fullHitInvulnerability = 2.0f;
    run.bonus = 20.0f;
    Player* player = MakePlayer();
    const float now = engine::Time::TimeSinceStart();
    Take(*player, Hit(30.0f));
    EXPECT_FLOAT_EQ(run.bonus, 0.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 90.0f);
    // The bonus absorbs 20 of the 30, and the other 10 are a tenth of the maximum. The time is
    // that share of the full-hit value, 0.1 × 2 = 0.2 s; counting all 30 would give 0.6 s.
    EXPECT_NEAR(player->TimeWhenInvulnerabilityEnds(), now + 0.1f * 2.0f, 1e-5f);
    // Without the effect.
    driver.Step();
    EXPECT_FALSE(effects->_invincibility->IsPlaying());
}

TEST_F(PlayerTest, TheLastChanceLeavesOneHealthOnceUntilTheHealthIsRaisedAgain) {
    Player* player = MakePlayer();
    player->SetCurrentHealth(50.0f);
    // 50 - 80 would be below zero, so the last chance holds the health at 1 and is used up.
    EXPECT_FALSE(Take(*player, Hit(80.0f)));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 1.0f);
    EXPECT_FALSE(player->CanUseLastChance());
    // A hit survived this way grants no invulnerability, which is why the second hit of 80 below
    // lands without a step in between.
    EXPECT_LE(player->TimeWhenInvulnerabilityEnds(), engine::Time::TimeSinceStart());

    player->SetCurrentHealth(20.0f); // not above a quarter of the maximum
    EXPECT_FALSE(player->CanUseLastChance());
    // A quarter of 100 is 25: 20 is not above it and leaves the last chance used, while 30 brings
    // it back.
    player->SetCurrentHealth(30.0f);
    EXPECT_TRUE(player->CanUseLastChance());
    EXPECT_FALSE(Take(*player, Hit(80.0f)));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 1.0f);

    // At exactly 1 health without bonus the last chance does not apply, even when available again.
    player->SetCurrentHealth(30.0f);
    // The 30 before it makes the last chance available, and dropping to 1 does not take it away.
    // The next hit is therefore fatal because of the health of exactly 1, not because the chance
    // was spent.
    player->SetCurrentHealth(1.0f);
    EXPECT_TRUE(player->CanUseLastChance());
    EXPECT_TRUE(Take(*player, Hit(5.0f)));
    EXPECT_TRUE(player->IsDead());
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 0.0f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerTest, DamageNumbersRoundHalvesToEvenAndSkipNothing) {
    struct Case {
        float damage;
        int taken;
        int shown; // 0: no number
    };
    // Halves go to the even neighbour: 0.5 becomes 0, 2.5 becomes 2 and 3.5 becomes 4. Rounding
    // halves up would give 1 and 3 for the first two, so these rows tell the two rules apart.
    for (const Case c : {Case{0.4f, 0, 0}, Case{0.5f, 0, 0}, Case{2.5f, 2, 2}, Case{3.5f, 4, 4}}) {
        run.damageTaken = 0;
        messages.numbers.clear();
        // A new character for each row, since the invulnerability left by one hit could swallow
        // the next.
        Player* player = MakePlayer();
        Take(*player, Hit(c.damage));
        EXPECT_EQ(run.damageTaken, c.taken) << c.damage;
        if (c.shown == 0) {
            EXPECT_TRUE(messages.numbers.empty()) << c.damage;
            continue;
        }
        ASSERT_EQ(messages.numbers.size(), 1u) << c.damage;
        EXPECT_EQ(messages.numbers[0].number, c.shown);
        EXPECT_EQ(messages.numbers[0].color, engine::Color(0.9f, 0.43f, 0.32f, 1.0f));
        EXPECT_FLOAT_EQ(messages.numbers[0].position.y, player->GetTransform()->Position().y + 1.2f);
    }
}

TEST_F(PlayerTest, TheFirstDeathOffersTheReviveWithTheRoomAndStopsTime) {
    run.revives = 1;
    run.nextRoom = 4;
    level.levelCount = 11;
    level.worldSaveId = "Forest";
    Player* player = MakePlayer();
    player->SetCurrentHealth(1.0f); // below the last chance
    // The hit counts as fatal although the offer is still open; the death signal waits for the
    // answer.
    EXPECT_TRUE(Take(*player, Hit(500.0f)));
    // The revive is spent when the offer is made, not when it is accepted.
    EXPECT_EQ(run.revives, 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, revive);
    const ReviveOfferContext* context = windows.opened[0].context.As<ReviveOfferContext>();
    ASSERT_NE(context, nullptr);
    // The run holds the next room, 4, so the character died in room 4 - 1 = 3.
    EXPECT_EQ(context->levelNumberDied, 3);
    EXPECT_EQ(context->levelNumberMaxForFlow, 11);
    EXPECT_EQ(context->worldName, "Forest");
    EXPECT_EQ(deaths, 0);

    // The revival runs inside this call: health, time scale, sound and invulnerability are checked
    // without a step in between.
    windows.Close(ObjectValue::Of(ReviveWindowResult(true)));
    EXPECT_FALSE(player->IsDead());
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_NEAR(player->TimeWhenInvulnerabilityEnds(), engine::Time::TimeSinceStart() + 3.0f, 1e-5f);
    EXPECT_EQ(Played("Revive"), 1);
    EXPECT_TRUE(effects->_resurrection->IsPlaying());
    // The invincibility effect follows from the step's update, not from the grant, so it shows one
    // step later.
    driver.Step();
    EXPECT_TRUE(effects->_invincibility->IsPlaying());
    EXPECT_FALSE(Take(*player, Hit(500.0f))); // invulnerable
    // 151 steps are 3.02 s, just past the end of the invulnerability.
    driver.Run(151);                          // 3 s
    EXPECT_FALSE(effects->_invincibility->IsPlaying());

    // The second death offers nothing.
    player->SetCurrentHealth(1.0f);
    // No revive is left, so this death is final at once and the window count stays at 1.
    EXPECT_TRUE(Take(*player, Hit(500.0f)));
    EXPECT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerTest, AnyOtherAnswerOfTheReviveWindowEndsInDeath) {
    // An explicit refusal, an empty value and a value of another type all count as no; reviving
    // takes a ReviveWindowResult that holds true.
    const std::vector<ObjectValue> answers{ObjectValue::Of(ReviveWindowResult(false)), ObjectValue(),
                                           ObjectValue::Of(5)};
    for (const ObjectValue& answer : answers) {
        // Restored in each round, because the offer spends it and without it no window would open.
        run.revives = 1;
        deaths = 0;
        Player* player = MakePlayer();
        player->SetCurrentHealth(1.0f);
        Take(*player, Hit(500.0f));
        windows.Close(answer);
        EXPECT_TRUE(player->IsDead());
        EXPECT_EQ(deaths, 1);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    }
    // A window that cannot open counts as declined.
    run.revives = 1;
    deaths = 0;
    // With no window there is nothing to close, so the whole refusal has to finish inside Take.
    // That includes setting the time scale back to 1, or the game would stay frozen.
    windows.refuse = true;
    Player* player = MakePlayer();
    player->SetCurrentHealth(1.0f);
    Take(*player, Hit(500.0f));
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(run.revives, 0);
    EXPECT_TRUE(player->IsDead());
}

TEST_F(PlayerTest, DeathStopsEverythingAndEndsTheRunAfterTheDeathClip) {
    // The flag decides how the run ends: with the tutorial completed it finishes as Died,
    // otherwise a tutorial death is counted and no run is finished.
    for (const bool tutorialCompleted : {true, false}) {
        level.finishedRuns.clear();
        level.tutorialDeaths = 0;
        deaths = 0;
        if (AppDataSO* app = SaveData::AppData()) app->SetTutorialCompleted(tutorialCompleted);
        Player* player = MakePlayer();
        driver.Run(60); // ready and attacking
        // Passing true asks for the visible effect, so that Die has a running effect to stop.
        player->AddInvulnerabilityTime(5.0f, true);
        driver.Step();
        ASSERT_TRUE(effects->_invincibility->IsPlaying());

        // Called directly, because the invulnerability just granted would ignore an ordinary hit.
        player->Die();
        EXPECT_FALSE(effects->_invincibility->IsPlaying());
        // At least one rather than exactly one, since the sound record may still hold the first
        // round's death.
        EXPECT_GE(Played("Death"), 1);
        EXPECT_TRUE(effects->_afterDeath->IsPlaying());
        EXPECT_EQ(deaths, 1);
        EXPECT_FALSE(bar->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(controller_->EnabledControls());
        EXPECT_FLOAT_EQ(controller_->RotationSpeed(), 0.0f);
        EXPECT_FALSE(circle->Enabled()); // the controller stopped the body
        EXPECT_FLOAT_EQ(body_->Velocity().SqrMagnitude(), 0.0f);

        // The character stays the level's player until the clip is over; the 10 further steps
        // reach 0.6 s, past its end.
        driver.Run(20); // 0.4 s of the 0.5 s clip
        EXPECT_EQ(level.player, player);
        driver.Run(10);
        EXPECT_EQ(level.player, nullptr);
        if (tutorialCompleted) {
            EXPECT_EQ(level.finishedRuns, (std::vector<RunResultType>{RunResultType::Died}));
            EXPECT_EQ(level.tutorialDeaths, 0);
        } else {
            EXPECT_TRUE(level.finishedRuns.empty());
            EXPECT_EQ(level.tutorialDeaths, 1);
        }
    }
}

TEST_F(PlayerTest, ExperienceRaisesSeveralLevelsAndHealsAtEach) {
    StatOf(stats->levelUpHeal).SetBase(10.0f);
    StatOf(stats->healthRecovery).SetBase(50.0f);
    stats->levelUpHeal->Refresh();
    stats->healthRecovery->Refresh();
    run.health = 50.0f;
    Player* player = MakePlayer();
    // Level 1 costs 1000 and level 2 costs 1100, so 2500 - 1000 - 1100 = 400 remain at level 3.
    // Each threshold is 1.1 times the one before, which makes the next 1210.
    player->SetCurrentExperience(2500.0f);
    EXPECT_EQ(run.level, 3);
    EXPECT_NEAR(run.experience, 400.0f, 1e-2f);
    EXPECT_NEAR(run.threshold, 1210.0f, 1e-2f);
    // (int)(10 + 50 / 100 × 10) = 15 at each of the two level-ups.
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 80.0f);
    // The signal and the projectile removal come once for each level gained, even when one call
    // gains both.
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(level.projectileRemovals, 2);
    EXPECT_TRUE(player->IsGoingToLevelUp());
    ASSERT_FALSE(bar->progress.empty());
    EXPECT_FLOAT_EQ(bar->progress.back().Max, run.threshold);
    EXPECT_FLOAT_EQ(bar->progress.back().Current, run.experience);
    EXPECT_EQ(bar->progress.back().Level, 3);
}

TEST_F(PlayerTest, TheLevelUpWindowWaitsForTheLootCameraAndTheEffect) {
    Player* player = MakePlayer();
    level.lootCameraRunning = true;
    // Exactly the first threshold, which is already enough for a level.
    player->SetCurrentExperience(1000.0f);
    driver.Run(10);
    EXPECT_EQ(Played("LevelUp"), 0);
    EXPECT_TRUE(windows.opened.empty());

    level.lootCameraRunning = false;
    // The wait for the camera is checked during the steps, so sound and effect start within two of
    // them.
    driver.Run(2);
    EXPECT_EQ(Played("LevelUp"), 1);
    EXPECT_TRUE(effects->_levelUp->IsPlaying());
    EXPECT_TRUE(windows.opened.empty()); // the effect lasts 0.5 s
    // 26 steps are 0.52 s, which carries the wait past the effect's end.
    driver.Run(26);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, levelUpWindow);
    EXPECT_TRUE(windows.opened[0].context.IsNull());
    EXPECT_TRUE(player->IsGoingToLevelUp());
    // Closing ends the level-up state even with an empty answer; until then the flag stays true.
    windows.Close(ObjectValue());
    EXPECT_FALSE(player->IsGoingToLevelUp());
}

TEST_F(PlayerTest, TheLastLevelStopsLevellingAndShowsAFullBar) {
    // 11 is the last level here, so the 5000 points are kept whole instead of being spent on a
    // threshold, and the bar's current value equals its maximum.
    run.level = 11;
    Player* player = MakePlayer();
    player->SetCurrentExperience(5000.0f);
    EXPECT_EQ(run.level, 11);
    EXPECT_FLOAT_EQ(run.experience, 5000.0f);
    EXPECT_EQ(levelUps, 0);
    ASSERT_FALSE(bar->progress.empty());
    EXPECT_FLOAT_EQ(bar->progress.back().Current, bar->progress.back().Max);
}

TEST_F(PlayerTest, OnlyClassicRunsLevelUpAndEventRunsGainNothing) {
    // In this mode experience is stored as usual, but 5000 points, well above the first threshold,
    // raise no level.
    run.mode = GameModeType::DailyTask;
    Player* player = MakePlayer();
    player->SetCurrentExperience(5000.0f);
    EXPECT_FLOAT_EQ(run.experience, 5000.0f);
    EXPECT_EQ(run.level, 1);
    EXPECT_EQ(levelUps, 0);

    // With gains disabled the stored value is not touched either, so 5000 stays instead of 7000.
    level.disableExperienceGain = true;
    player->SetCurrentExperience(7000.0f);
    EXPECT_FLOAT_EQ(run.experience, 5000.0f);
}

TEST_F(PlayerTest, ChangeStateSetsTheOneBoolOfTheState) {
    Player* player = MakePlayer();
    struct Case {
        PlayerState state;
        const char* parameter;
    };
    for (const Case c :
         {Case{PlayerState::Move, "Move"}, Case{PlayerState::Attack, "Shoot"}, Case{PlayerState::Idle, "Idle"}}) {
        player->ChangeState(c.state);
        EXPECT_EQ(player->State(), c.state);
        // All three bools are read for each state, so one left on from the previous state is
        // caught.
        for (const char* parameter : {"Move", "Shoot", "Idle"})
            EXPECT_EQ(animator->GetBool(parameter), std::string(parameter) == c.parameter) << parameter;
    }
}

TEST_F(PlayerTest, TheMovementMultiplierIsAPercentageOfTheMoveSpeed) {
    Player* player = MakePlayer();
    // The modifier is (multiplier - 1) × 100: 1 gives 0 and 0.5 gives -50, which takes the speed
    // of 100 down to 50.
    for (const auto& [multiplier, modifier] : std::vector<std::pair<float, float>>{{1.0f, 0.0f}, {0.5f, -50.0f}}) {
        player->ChangeMovementMultiplier(multiplier);
        // Neither row expects 1, so a lookup that left the value unwritten would fail.
        float value = 1.0f;
        ASSERT_TRUE(
            stats->moveSpeed->TryGetValueModifier("PlayerController", value, FloatAttributeModifierType::Percentage));
        EXPECT_FLOAT_EQ(value, modifier);
    }
    EXPECT_FLOAT_EQ(stats->moveSpeed->CurrentValue(), 50.0f);
}

TEST_F(PlayerTest, EffectsRestartTheirSystemsAndTheStepEmitsTheBurstsCount) {
    MakePlayer();
    effects->_spawn->Play();
    // These particles are there to be removed: the 0 below shows that the effect clears its system
    // and does not just start it.
    effects->_spawn->Emit(4);
    effects->PlaySpawnEffect();
    EXPECT_TRUE(effects->_spawn->IsPlaying());
    EXPECT_EQ(effects->_spawn->ParticleCount(), 0); // cleared and started again
    EXPECT_EQ(effects->StepEffectParticleCount(), 7);
    effects->PlayStepEffect();
    EXPECT_EQ(effects->_footStep->ParticleCount(), 7);
    effects->PlayPlayerShoot();
    EXPECT_TRUE(effects->_playerShoots[0]->IsPlaying());
    EXPECT_TRUE(effects->_playerShoots[1]->IsPlaying());
    EXPECT_FLOAT_EQ(effects->LevelUpEffectDuration(), 0.5f);
}

TEST_F(PlayerTest, HalfASecondInTheCharacterAsksWhetherTheRoomIsDone) {
    MakePlayer();
    // 24 steps are 0.48 s and two more make 0.52 s, so the half second falls in between. The 50
    // steps after that, a full second, show that the question is asked once and not repeated.
    driver.Run(24);
    EXPECT_EQ(level.completionTests, 0);
    driver.Run(2);
    EXPECT_EQ(level.completionTests, 1);
    driver.Run(50);
    EXPECT_EQ(level.completionTests, 1);
}

TEST_F(PlayerTest, BonusHealthGrowsByAtMostHalfTheMaximumAtATime) {
    Player* player = MakePlayer();
    player->AddTemporaryHP(30);
    EXPECT_FLOAT_EQ(player->CurrentBonusHealth(), 30.0f);
    // Half of the maximum of 100 is 50, so 50 of the 80 count: 30 + 50 = 80. The limit is on each
    // gain, not on the total, which ends above 50.
    player->AddTemporaryHP(80);
    EXPECT_FLOAT_EQ(player->CurrentBonusHealth(), 80.0f);
    EXPECT_FLOAT_EQ(bar->lastBonus, 80.0f);
}

TEST_F(PlayerTest, HealsAboveATenthOfTheMaximumPlayTheHealEffect) {
    run.health = 50.0f;
    Player* player = MakePlayer();
    // A tenth of the maximum is 10, and a heal of exactly 10 is not above it, so there is no
    // effect and the result is false.
    EXPECT_FALSE(player->Heal(10));
    EXPECT_FALSE(effects->_healUp->IsPlaying());
    EXPECT_FLOAT_EQ(run.health, 60.0f);
    // 60 + 51 would be 111, so the health stops at the maximum of 100.
    EXPECT_TRUE(player->Heal(11 + 40));
    EXPECT_TRUE(effects->_healUp->IsPlaying());
    EXPECT_FLOAT_EQ(run.health, 100.0f);
}

TEST_F(PlayerTest, TheMaximumLivesInTheRunAndLowersTheHealthWithIt) {
    Player* player = MakePlayer();
    // The health of 100 may not stay above the new maximum, so it falls to 80 with it. BoostHP
    // then raises both by 20.
    player->SetMaxHealth(80.0f);
    EXPECT_FLOAT_EQ(run.maxHealth, 80.0f);
    EXPECT_FLOAT_EQ(run.health, 80.0f);
    player->BoostHP(20);
    EXPECT_FLOAT_EQ(run.maxHealth, 100.0f);
    EXPECT_FLOAT_EQ(run.health, 100.0f);
    EXPECT_FLOAT_EQ(bar->lastMax, 100.0f);
}

TEST_F(PlayerTest, ABarThatIsNotThePlayersBarIsAnInvalidCast) {
    Player* player = MakePlayer();
    // A plain HealthBar fits the field but is not the type the update needs. std::bad_cast is what
    // a failed dynamic_cast to a reference throws, so the mismatch shows at once and not as a null
    // pointer later.
    player->healthBar = player->GetSceneObject()->AddComponent<HealthBar>();
    EXPECT_THROW(player->UpdateHealthBar(), std::bad_cast);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
