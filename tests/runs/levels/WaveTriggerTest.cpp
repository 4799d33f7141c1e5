/*
 * Drives the wave triggers through half-second frames and checks when they fire, when they stay
 * silent and whether they report themselves enabled. The fixture listens to one trigger at a time
 * and stamps each firing with the game time since its own last restart, so a test compares plain
 * lists of seconds. Level-state triggers are prompted by damage signals instead of time, and their
 * requirements read the player and the enemies through the level fake, whose mode is set by the
 * fixture. The last tests cover the pack that hands out one trigger per wave, built in code and
 * read from data.
 */
#include "runs/levels/ClassicLevelMode.h"
#include "runs/levels/CompoundTrigger.h"
#include "runs/levels/EnemyCountRequirement.h"
#include "runs/levels/LevelStateTrigger.h"
#include "runs/levels/PlayersHealthRequirement.h"
#include "runs/levels/TotalEnemyHealthRequirement.h"
#include "runs/levels/WaveTriggerPack.h"
#include "runs/records/TimeTrigger.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/Enemy.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Frames of half a second, so that trigger times fall on frame ends; each firing is stamped with the
// game time it came at.
class WaveTriggerTest : public UnitFixture {
protected:
    // The enemy requirements find their enemies through the level's mode, so the mode has to be in
    // place before a requirement is checked; with none set they fail, as the bounds test shows at
    // its end.
    WaveTriggerTest() {
        driver.SetFrameTime(0.5f);
        level.levelMode = &mode;
    }

    // The trigger gets a listener bound to this fixture and is not owned by it. Listening twice to
    // the same trigger would stamp each of its firings twice.
    void Listen(ATrigger& trigger) {
        trigger.Triggered().AddListener(base::signals::Signal<>::Callback::Bind(this, &WaveTriggerTest::Fired));
    }
    void Fired() { firings.push_back(engine::Time::TimeSinceStart() - restartedAt); }
    // The start time is taken before the trigger restarts, so a timer of 5 s is stamped 5 whatever
    // the clock stood at. Tests that call the trigger's own Restart leave this origin alone and
    // may only count firings, not compare their times.
    void Restart(ATrigger& trigger) {
        restartedAt = engine::Time::TimeSinceStart();
        trigger.Restart();
    }
    // Whole frames only: 9.5 s gives 19 frames, and a remainder under half a second is cut off by
    // the cast.
    void RunSeconds(float seconds) { driver.Run(static_cast<int>(seconds / 0.5f)); }

    // Registers the enemy with the mode by hand, once its state and health are set. A test may
    // change either afterwards, since the requirements look at the enemies anew on each check.
    Enemy* MakeEnemy(EnemyState state, float health = 10.0f, float maxHealth = 10.0f) {
        Enemy* enemy = Make<Enemy>();
        enemy->SetState(state);
        enemy->SetMaxHealth(maxHealth);
        enemy->SetCurrentHealth(health);
        mode.RegisterEnemy(enemy);
        return enemy;
    }

    ClassicLevelMode mode;
    std::vector<float> firings;
    // Origin of the stamps in firings; moved only by the fixture's Restart.
    float restartedAt = 0.0f;
};

TEST_F(WaveTriggerTest, ATimeTriggerFiresItsTimeAfterItsLastRestartAndNeverOnceDisabled) {
    TimeTrigger trigger;
    Listen(trigger);
    EXPECT_FLOAT_EQ(trigger.time, 10.0f);
    EXPECT_FALSE(trigger.Enabled());

    Restart(trigger);
    EXPECT_TRUE(trigger.Enabled());
    // 19 frames bring the countdown to 9.5 s without a firing; the 20th reaches 10 s exactly. The
    // timer then turns itself off, and 20 more seconds add nothing.
    RunSeconds(9.5f);
    EXPECT_TRUE(firings.empty());
    RunSeconds(0.5f);
    EXPECT_EQ(firings, std::vector<float>{10.0f});
    EXPECT_FALSE(trigger.Enabled());
    RunSeconds(20.0f);
    EXPECT_EQ(firings.size(), 1u);

    // A restart during the countdown counts from zero.
    firings.clear();
    Restart(trigger);
    RunSeconds(6.0f);
    // The second restart comes 6 s into the first countdown. Had that countdown kept running, it
    // would have fired 4 s later and left a stamp of 4 in the list.
    Restart(trigger);
    RunSeconds(20.0f);
    EXPECT_EQ(firings, std::vector<float>{10.0f});

    firings.clear();
    Restart(trigger);
    RunSeconds(4.0f);
    // Disabled with 6 s still to go; the 20 s that follow are far more than the rest of the
    // countdown.
    trigger.Disable();
    EXPECT_FALSE(trigger.Enabled());
    RunSeconds(20.0f);
    EXPECT_TRUE(firings.empty());
}

TEST_F(WaveTriggerTest, ATimeTriggerCountsGameTime) {
    TimeTrigger trigger(2.0f);
    Listen(trigger);
    Restart(trigger);
    // At scale zero the frames go by but game time stands still, so 5 s of frames do not use up a
    // 2 s timer. Once the scale is back at one the full 2 s are still needed.
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(5.0f);
    EXPECT_TRUE(firings.empty());
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(2.0f);
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(WaveTriggerTest, ACompoundFiresAtEachPartAndKeepsItsOwnEnabled) {
    CompoundTrigger compound;
    auto five = std::make_shared<TimeTrigger>(5.0f);
    auto eight = std::make_shared<TimeTrigger>(8.0f);
    compound.triggers = {five, eight};
    Listen(compound);

    // Restarting twice links each part once.
    Restart(compound);
    // If the second restart linked the parts again, each would be passed on twice and the list
    // would read 5, 5, 8, 8. The compound reports itself as not enabled even while its parts
    // count, so its own flag says nothing about whether it can still fire.
    Restart(compound);
    EXPECT_FALSE(compound.Enabled());
    EXPECT_TRUE(five->Enabled());
    EXPECT_TRUE(eight->Enabled());
    RunSeconds(10.0f);
    EXPECT_EQ(firings, (std::vector<float>{5.0f, 8.0f}));
    EXPECT_FALSE(compound.Enabled());

    firings.clear();
    Restart(compound);
    // At 6 s the first part has fired and the second has 2 s left. Disabling the compound has to
    // reach into the parts, or the stamp of 8 would follow.
    RunSeconds(6.0f);
    compound.Disable();
    EXPECT_FALSE(eight->Enabled());
    RunSeconds(10.0f);
    EXPECT_EQ(firings, std::vector<float>{5.0f});
}

TEST_F(WaveTriggerTest, ACompoundGoneLeavesItsSharedPartsFiringAlone) {
    auto part = std::make_shared<TimeTrigger>(1.0f);
    Listen(*part);
    {
        // The compound lives only in this block, while the part is also held by the test and has
        // been started by the compound's restart. On its way out the compound must take its
        // listener off the part, or the part would later call into a destroyed object. One
        // listener, the test's own, is left, and the countdown goes on to fire at 1 s.
        CompoundTrigger compound;
        compound.triggers = {part};
        Restart(compound);
    }
    RunSeconds(2.0f);
    EXPECT_EQ(firings, std::vector<float>{1.0f});
    EXPECT_EQ(part->Triggered().ListenerCount(), 1u);
}

TEST_F(WaveTriggerTest, ALevelStateTriggerFiresOnEachHitWhileARequirementHolds) {
    auto* damage = engine::SceneObject::Create("Damage")->AddComponent<AttackManager>();
    auto count = std::make_shared<EnemyCountRequirement>();
    count->Count = 2;
    LevelStateTrigger trigger;
    trigger.requirements = {count};
    Listen(trigger);
    MakeEnemy(EnemyState::Ready);
    Enemy* second = MakeEnemy(EnemyState::Ready);

    // The signal alone prompts the check, so attacker and target can be null here.
    damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    EXPECT_TRUE(firings.empty()) << "not restarted yet";
    trigger.Restart();
    // Restarted twice on purpose: a doubled link would turn the two signals sent after the death
    // into four firings.
    trigger.Restart();
    EXPECT_TRUE(trigger.Enabled());
    damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    EXPECT_TRUE(firings.empty()) << "two alive is not fewer than two";
    second->SetState(EnemyState::Dead);
    damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    EXPECT_EQ(firings.size(), 2u) << "once per signal, however often it was restarted";
    // Unlike a timer, this trigger stays enabled after firing and fires again at the next signal
    // until it is disabled.
    EXPECT_TRUE(trigger.Enabled());

    trigger.Disable();
    EXPECT_FALSE(trigger.Enabled());
    damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    EXPECT_EQ(firings.size(), 2u);
}

TEST_F(WaveTriggerTest, ALevelStateTriggerWithoutRequirementsNeverFires) {
    auto* damage = engine::SceneObject::Create("Damage")->AddComponent<AttackManager>();
    LevelStateTrigger trigger;
    Listen(trigger);
    // An empty list of requirements does not count as fulfilled. The trigger is enabled and hears
    // all five signals, yet none gets through.
    trigger.Restart();
    for (int i = 0; i < 5; ++i) damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    EXPECT_TRUE(firings.empty());
    EXPECT_TRUE(trigger.Enabled());
}

TEST_F(WaveTriggerTest, RequirementsHoldAtTheirBoundsAndFailWithoutWhatTheyTest) {
    PlayersHealthRequirement players;
    players.Health = {0.0f, 50.0f};
    EXPECT_FALSE(players.CheckState()) << "no player character";
    TestPlayer* player = Make<TestPlayer>();
    level.player = player;
    player->SetMaxHealth(200.0f);
    struct HealthCase {
        float health;
        bool holds;
    };
    // The range is in percent of the maximum, and both ends belong to it: of 200, 100 is exactly
    // 50 % and holds, 0 holds, and 101 is 50.5 % and fails.
    for (const HealthCase& c : {HealthCase{100.0f, true}, HealthCase{0.0f, true}, HealthCase{101.0f, false}}) {
        player->SetCurrentHealth(c.health);
        EXPECT_EQ(players.CheckState(), c.holds) << c.health;
    }

    EnemyCountRequirement count;
    count.Count = 3;
    MakeEnemy(EnemyState::Ready);
    MakeEnemy(EnemyState::Ready);
    // A prepared enemy is registered but not counted as alive, so the count is two and below
    // three. Turning it ready makes three, which is no longer fewer than three.
    Enemy* third = MakeEnemy(EnemyState::Prepared);
    EXPECT_TRUE(count.CheckState()) << "two alive";
    third->SetState(EnemyState::Ready);
    EXPECT_FALSE(count.CheckState()) << "three alive";

    // 30 of 30 maximum with the three at 10.
    TotalEnemyHealthRequirement total;
    total.TotalHealth = {50.0f, 100.0f};
    EXPECT_TRUE(total.CheckState());
    third->SetCurrentHealth(-40.0f);
    total.TotalHealth = {70.0f, 100.0f};
    EXPECT_FALSE(total.CheckState()) << "20 of 30 is below 70 %";

    // Without a mode the count fails too, although no enemies at all would be fewer than three: a
    // missing mode is not taken for an empty room.
    level.levelMode = nullptr;
    EXPECT_FALSE(count.CheckState());
    EXPECT_FALSE(total.CheckState());
}

TEST_F(WaveTriggerTest, RequirementsAreEqualByTypeAndNamedByIt) {
    PlayersHealthRequirement a, b;
    b.Health = {10.0f, 20.0f};
    EnemyCountRequirement c;
    // Equality looks at the type and not at the bounds, so it cannot tell two differently set
    // requirements of one kind apart.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(c.HashCode(), 2u);
    EXPECT_EQ(c.ToString(), "EnemyCount");
    EXPECT_EQ(TotalEnemyHealthRequirement().ToString(), "TotalEnemyHealth");
}

TEST_F(WaveTriggerTest, APackGivesItsTriggersByWaveAndNoneOutsideAndNewItemsAreTenSecondTimers) {
    auto pack = engine::Asset::CreateInstance<WaveTriggerPack>();
    // Growing the list builds each entry with a timer of its own. The two must be different
    // objects, since one shared countdown would be restarted by either wave.
    pack->triggers.resize(2);
    EXPECT_EQ(pack->WaveCount(), 2);
    auto* first = dynamic_cast<TimeTrigger*>(pack->GetTrigger(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->time, 10.0f);
    EXPECT_NE(pack->GetTrigger(1), first);
    // Wave numbers count from zero, so with two entries 2 is the first past the end. Both that and
    // -1 give null and not an error.
    EXPECT_EQ(pack->GetTrigger(2), nullptr);
    EXPECT_EQ(pack->GetTrigger(-1), nullptr);
}

TEST_F(WaveTriggerTest, APackReadFromDataHoldsItsTriggersWithTheirRequirements) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs/levels");
    const auto pack = engine::Resources::Load<WaveTriggerPack>("WaveTriggers");
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->WaveCount(), 3);

    auto* compound = dynamic_cast<CompoundTrigger*>(pack->GetTrigger(0));
    ASSERT_NE(compound, nullptr);
    ASSERT_EQ(compound->triggers.size(), 2u);
    // Playing the compound for 10 s proves more than its type does: the stamps 5 and 8 show that
    // the times of both parts were read.
    Listen(*compound);
    Restart(*compound);
    RunSeconds(10.0f);
    EXPECT_EQ(firings, (std::vector<float>{5.0f, 8.0f}));

    auto* state = dynamic_cast<LevelStateTrigger*>(pack->GetTrigger(1));
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->requirements.size(), 3u);
    // The requirements keep the order of the data, which is why each index can be cast to one
    // expected type.
    const auto* count = dynamic_cast<const EnemyCountRequirement*>(state->requirements[0].get());
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Count, 3);
    const auto* health = dynamic_cast<const PlayersHealthRequirement*>(state->requirements[1].get());
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(health->Health.y, 50.0f);
    const auto* total = dynamic_cast<const TotalEnemyHealthRequirement*>(state->requirements[2].get());
    ASSERT_NE(total, nullptr);
    EXPECT_FLOAT_EQ(total->TotalHealth.x, 10.0f);

    const auto* plain = dynamic_cast<const TimeTrigger*>(pack->GetTrigger(2));
    ASSERT_NE(plain, nullptr) << "an entry without a trigger keeps its 10 s timer";
    EXPECT_FLOAT_EQ(plain->time, 10.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
