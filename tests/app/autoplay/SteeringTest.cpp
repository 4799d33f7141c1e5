/*
 * Runs a table of room sights through Steering::Steer and compares the returned direction with the
 * expected one, each component within 1e-4. Together the rows fix the priority: living enemies
 * decide first, even when they only make the character stand, then the nearest active trigger,
 * then the open exit.
 */
#include "app/autoplay/Steering.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quarnis::autoplay {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;

// In the rows the sight's braces hold, in order, the character's position, the enemies, the active
// triggers and the exit, which is nullopt while closed.
struct SteerCase {
    std::string name;
    RoomSight sight;
    Vector2 expected;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class SteerCases : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteerCases, TheFingerFollowsTheRoomsRules) {
    const Vector2 got = Steering::Steer(GetParam().sight);
    EXPECT_NEAR(got.x, GetParam().expected.x, 1e-4f) << GetParam().name;
    EXPECT_NEAR(got.y, GetParam().expected.y, 1e-4f) << GetParam().name;
}

// One over the square root of two: pushes from (1, 0) and (0, 1) sum to (-1, -1), which at unit
// length is (-kHalf, -kHalf).
const float kHalf = 0.70710677f;

// An enemy 1.5 away pushes and one exactly 2 away does not. Row names become test names, so keep
// them unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Steering, SteerCases,
    ::testing::Values(
        SteerCase{"AnEmptyClosedRoomStands", {{1, 1}, {}, {}, std::nullopt}, {0, 0}},
        SteerCase{"FarEnemiesStandToShoot", {{0, 0}, {{5, 0}, {0, -2.5f}}, {}, Vector2(0, 9)}, {0, 0}},
        SteerCase{"JustAtTheDistanceStillStands", {{0, 0}, {{2, 0}}, {}, std::nullopt}, {0, 0}},
        SteerCase{"ACloseEnemyPushesStraightAway", {{0, 0}, {{1.5f, 0}, {6, 6}}, {}, std::nullopt}, {-1, 0}},
        SteerCase{"TwoCloseEnemiesPushAwayFromBoth", {{0, 0}, {{1, 0}, {0, 1}}, {}, std::nullopt}, {-kHalf, -kHalf}},
        SteerCase{"EnemiesOnBothSidesSlipSideways", {{0, 0}, {{1, 0}, {-1, 0}}, {}, std::nullopt}, {1, 0}},
        SteerCase{"AnEnemyOnTheCharacterPushesDown", {{3, 3}, {{3, 3}}, {}, std::nullopt}, {0, -1}},
        SteerCase{"LivingEnemiesComeBeforeTriggerAndExit", {{0, 0}, {{0, 1}}, {{5, 0}}, Vector2(-5, 0)}, {0, -1}},
        SteerCase{"TheNearestActiveTriggerFirst", {{0, 0}, {}, {{0, 8}, {3, 0}}, Vector2(-5, 0)}, {1, 0}},
        SteerCase{"ThenTheOpenExit", {{1, 1}, {}, {}, Vector2(1, 7)}, {0, 1}},
        SteerCase{"StandingOnTheExitStands", {{1, 1}, {}, {}, Vector2(1, 1)}, {0, 0}}),
    [](const ::testing::TestParamInfo<SteerCase>& info) { return info.param.name; });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay
