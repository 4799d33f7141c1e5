// The units of the shipped rooms: every spawner of the tutorial's and Magic Forest's variants gets a unit
// of the skin when its room is built, the boss room's boss is a boss, and the wave room's units wait
// hidden for their waves.
#include "runs/levels/ASpawner.h"
#include "runs/levels/LevelVariant.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/PlayerSpawner.h"
#include "tests/app/ShippedRoomFixture.h"

#include "combat/units/Unit.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedRoomUnitsTest = ShippedRoomFixture;

TEST_F(ShippedRoomUnitsTest, EverySpawnerOfEveryRoomGetsAUnitOfTheSkin) {
    struct Case {
        std::string world, variant;
        int roomNumber;
        int units, bosses, hidden;
    };
    const std::vector<Case> cases{
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_1", 1, 3, 0, 0},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_2", 2, 5, 0, 0},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_3", 4, 5, 0, 0},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Wave", 3, 9, 0, 9},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Boss", 5, 3, 1, 0},
        {"Worlds/Tutorial", "Tutorial/Variants/Tutorial_Fight", 1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Play(c.world);
        runData->SetNextRoomNumber(c.roomNumber + 1);
        engine::LogCapture log;
        LoadAndFinish(engine::Resources::Load<LevelVariantSO>("Worlds/" + c.variant));
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
        const LevelVariant* room = selector->CurrentLevelVariant();
        ASSERT_NE(room, nullptr);
        int units = 0, bosses = 0, hidden = 0;
        for (const ASpawner* spawner : room->GetComponentsInChildren<ASpawner>(true)) {
            if (dynamic_cast<const PlayerSpawner*>(spawner)) continue;
            const Unit* unit = spawner->AlreadySpawnedUnit();
            ASSERT_NE(unit, nullptr) << spawner->GetSceneObject()->Name();
            ++units;
            bosses += unit->IsBoss() ? 1 : 0;
            hidden += unit->GetSceneObject()->ActiveSelf() ? 0 : 1;
        }
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(bosses, c.bosses);
        EXPECT_EQ(hidden, c.hidden);
        // The room's record counts its units by kind.
        ASSERT_TRUE(runData->LastStageConfig.EnemyConfig.has_value());
        int counted = 0;
        for (const std::string& entry : *runData->LastStageConfig.EnemyConfig)
            counted += std::stoi(entry.substr(entry.rfind(':') + 1));
        EXPECT_EQ(counted, c.units);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
