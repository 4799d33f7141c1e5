#include "tests/combat/fight/FightFixture.h"

#include "combat/attack/PlayersWeapon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kFrames = 1800;
// The fight's state after its 1,800 frames. A change of behaviour that moves it updates it, saying
// why in the commit.
constexpr std::uint64_t kGoldenHash = 0x87c35272640c5ec9;

class FightGoldenTest : public FightFixture {
protected:
    static std::uint64_t RunAndHash() {
        FightHarness fight(RoomOptions());
        fight.Run(kFrames);
        return fight.Hash();
    }
};

TEST_F(FightGoldenTest, TheSameFightEndsInTheSameStateTwiceInOneProcess) {
    const std::uint64_t first = RunAndHash();
    const std::uint64_t second = RunAndHash();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, kGoldenHash) << "the fight now ends in 0x" << std::hex << first;
    EXPECT_EQ(Warnings(), "");
}

// One run for the rest, as they all look at the same fight.
TEST_F(FightGoldenTest, TheRunKeepsTheOrderOfEachLifeTheStartDelaysTheJoystickAndItsPools) {
    FightHarness fight(RoomOptions());
    fight.Run(kFrames);

    // Each dying enemy: awoken, started, hit, prepared to die, ready to loot, died. Hits that land
    // while it dies are still reported, as every hit on an enemy is.
    const std::regex life("AST+PT*LT*D");
    int died = 0;
    for (const FightHarness::EnemyLog& log : fight.Enemies()) {
        if (log.signals.find('D') == std::string::npos) {
            EXPECT_EQ(log.signals.find_first_of("PLD"), std::string::npos) << log.signals;
            continue;
        }
        ++died;
        EXPECT_TRUE(std::regex_match(log.signals, life)) << log.signals;
    }
    EXPECT_GE(died, 10);
    EXPECT_EQ(fight.Counts().died, died);

    ASSERT_GE(fight.StartGamePlayTime(), 0.0f);
    for (const FightHarness::EnemyLog& log : fight.Enemies()) {
        ASSERT_GE(log.readyAt, 0.0f) << "each became ready";
        EXPECT_GE(log.readyAt, fight.StartGamePlayTime() + log.startDelay - 1e-4f);
    }

    // Every volley begins while the joystick is released, but for the repeat of a shot begun so,
    // which the attack routine stops only at its next resume.
    ASSERT_FALSE(fight.Shots().empty());
    const float startDelay = fight.Level().StartGameDelay();
    float lastReleased = -1.0f;
    for (const FightHarness::Shot& shot : fight.Shots()) {
        EXPECT_GE(shot.time, fight.LoadTime() + startDelay - 1e-4f);
        if (shot.joystickReleased) {
            lastReleased = shot.time;
            continue;
        }
        EXPECT_GE(lastReleased, 0.0f) << "a volley at " << shot.time;
        EXPECT_LE(shot.time - lastReleased, PlayersWeapon::VolleyInterval + FightHarness::FrameTime + 1e-4f)
            << "a volley at " << shot.time;
    }

    EXPECT_TRUE(fight.Settle(600)) << "projectiles still out: " << fight.ActiveProjectiles();
    std::string why;
    EXPECT_TRUE(fight.PoolsWhole(&why)) << why;
    EXPECT_EQ(Warnings(), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
