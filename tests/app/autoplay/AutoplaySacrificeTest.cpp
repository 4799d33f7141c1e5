// The shipped sacrifice in a real run of Magic Forest: the boss room before the last room holds the
// sacrifice offer, shown once the room is cleared without a hit on the character. The scripted player
// walks into it and takes it: a fifth of the character's base health for a skill.
#include "tests/app/autoplay/AutoplayGame.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillManager.h"

#include "combat/units/DamagableUnit.h"
#include "combat/units/Enemy.h"

#include "core/services/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

int SkillLevels() {
    int levels = 0;
    if (const SkillManager* skills = Service<SkillManager>())
        for (const auto& skill : skills->ActiveSkills)
            if (skill) levels += skill->CurrentLevel();
    return levels;
}

TEST(AutoplaySacrifice, TheMiddleBossRoomClearedWithoutAHitOffersTheSacrificeAndTheScriptedPlayerTakesIt) {
    AutoplayGame game({});
    game.ReachPlayScreenAfterTutorial();
    const std::size_t roomsBefore = game.Rooms().size();
    AutoplayGame::PressStartRun();
    // The fifth room is the first boss: each of its enemies dies the frame it is there, before it can
    // strike, until the offer opens.
    const std::size_t bossRoom = roomsBefore + 4;
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > bossRoom; }, 300 * kSecond))
        << "the run did not reach its first boss room";
    ASSERT_EQ(game.Rooms()[bossRoom].type, RoomType::BossRoom);
    RunDataManager* runData = Service<RunDataManager>();
    ASSERT_NE(runData, nullptr);
    const int hitsBefore = runData->PlayerDamageTaken();
    const float baseHealth = runData->PlayerBaseMaxHealth();
    const int skillsBefore = SkillLevels();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const std::vector<Enemy*> enemies = game.Run()->CurrentEnemies();
            for (Enemy* enemy : enemies)
                if (!enemy->IsDead()) enemy->DieImmediately();
            return game.Opened("SacrificeWindowController") > 0;
        },
        60 * kSecond))
        << "no sacrifice was offered after the boss room was cleared unhurt";
    EXPECT_EQ(runData->PlayerDamageTaken(), hitsBefore);
    const float maxBefore = runData->PlayerMaxHealth();
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms()[bossRoom].completedFrame >= 0; }, 30 * kSecond))
        << "the room was not completed once the sacrifice was taken";
    EXPECT_EQ(runData->SacrificeTaken(), 1);
    EXPECT_FLOAT_EQ(runData->PlayerMaxHealth(), maxBefore - std::nearbyint(0.2f * baseHealth));
    EXPECT_EQ(SkillLevels(), skillsBefore + 1);
    EXPECT_EQ(game.Opened("SacrificeWindowController"), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
