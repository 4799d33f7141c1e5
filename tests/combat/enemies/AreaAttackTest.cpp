/*
 * Drives AreaAttack through the fixture's recording weapon: the attack-start event is dispatched
 * by hand, and the weapon's shot list is then read for how many shots fell, when and where. The
 * first shot of a volley comes during the dispatch, the later ones while frames run, so the tests
 * step the driver to see the rest. Ending the tree cuts the volley short.
 */
#include "combat/enemies/AreaAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};
const engine::Vector3 kPlayer{5.5f, 5.5f, 0.0f};

// A node lies where x and y both have the fraction one half: 2.5 gives 2.5 − 2 − 0.5 = 0. Floor
// keeps this true below zero, where −0.5 gives −0.5 + 1 − 0.5 = 0.
bool OnNode(engine::Vector3 p) {
    return std::abs(p.x - std::floor(p.x) - 0.5f) < 1e-4f && std::abs(p.y - std::floor(p.y) - 0.5f) < 1e-4f;
}

class AreaAttackTest : public AttackActionFixture {};

TEST_F(AreaAttackTest, TheCountRunsFromTheMinimumUpToButExcludingTheMaximum) {
    struct Case {
        int min;
        int max;
        std::set<std::size_t> expected;
    };
    for (const Case& c : std::vector<Case>{{1, 5, {1, 2, 3, 4}}, {3, 3, {3}}}) {
        SCOPED_TRACE(c.max);
        Start<AreaAttack>(kAt, kPlayer, [&](AreaAttack& a) {
            a.NumberOfProjectilesMin = c.min;
            a.NumberOfProjectilesMax = c.max;
            // Without a pause between shots the whole volley falls within the dispatch, so the
            // growth of the list right after it is the volley's count.
            a.TimeBetweenAttack = 0.0f;
        });
        std::set<std::size_t> counts;
        // Enough volleys that, with four equally likely counts, missing one by chance is
        // practically impossible.
        for (int volley = 0; volley < 200; ++volley) {
            const std::size_t before = weapon->shots.size();
            AttackEvent();
            counts.insert(weapon->shots.size() - before);
        }
        EXPECT_EQ(counts, c.expected);
        Discard();
    }
}

TEST_F(AreaAttackTest, ShotsFallOnNodesRoundThePlayerCharacterOnTheUnitsFloor) {
    Start<AreaAttack>(kAt, kPlayer, [](AreaAttack& a) {
        a.NumberOfProjectilesMin = 4;
        a.NumberOfProjectilesMax = 4;
    });
    AttackEvent();
    ASSERT_EQ(weapon->shots.size(), 1u);
    // The first lies within a tenth of the agent's radius of the player character: its own node.
    EXPECT_EQ(weapon->Aims()[0], (engine::Vector3{kPlayer.x, kPlayer.y, -kFloor}));
    ASSERT_TRUE(RunUntil([&] { return weapon->shots.size() == 4; }, 100));
    // Four shots have three gaps: 3 × 0.4 = 1.2 s. Shots fall on frames, hence the tolerance of
    // one and a half frames.
    EXPECT_NEAR(weapon->shots[3].time - weapon->shots[0].time, 3 * 0.4f, driver.FrameTime() * 1.5f);
    for (const engine::Vector3& aim : weapon->Aims()) {
        EXPECT_TRUE(OnNode(aim)) << aim.x << ", " << aim.y;
        EXPECT_FLOAT_EQ(aim.z, -kFloor);
        // A ring of 0.5 to 1 round the player character, moved to a node at most half a diagonal away.
        EXPECT_LE(std::hypot(aim.x - kPlayer.x, aim.y - kPlayer.y), 1.0f + 0.7072f);
    }
}

TEST_F(AreaAttackTest, TheEndStopsTheVolley) {
    Start<AreaAttack>(kAt, kPlayer, [](AreaAttack& a) {
        a.NumberOfProjectilesMin = 4;
        a.NumberOfProjectilesMax = 4;
    });
    AttackEvent();
    tree->SetEnabled(false);
    // The previous test sees a full volley of four within 100 frames, so a volley still alive
    // would show here.
    driver.Run(100);
    EXPECT_EQ(weapon->shots.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
