/*
 * Steps a behaviour tree whose root is the picking task and checks the stored point against the
 * grid. MakePicker builds the unit and tree through the fixture and hands back the task, so a test
 * sets radii, centre or binding before its first step. Planar and OnANode then judge the result in
 * x and y alone.
 */
#include "combat/enemies/PickRandomPoint.h"

#include "tests/combat/enemies/UnitActionFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class PickRandomPointTest : public UnitActionFixture {
protected:
    PickRandomPoint& MakePicker(engine::Vector3 unitAt) {
        MakeWithBrain(unitAt);
        PickRandomPoint& pick = Root<PickRandomPoint>();
        // With restarting on, a completed pick starts over, so one task gives a run of draws, one
        // for each driver step.
        tree->SetRestartWhenComplete(true);
        return pick;
    }
    static float Planar(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // The grid's nodes lie at the centres of its unit cells.
    static bool OnANode(engine::Vector3 p) {
        // For 5.5 this is 5.5 - 5 - 0.5 = 0, a node; for 5.0 it is -0.5, a cell corner.
        return std::abs(p.x - std::floor(p.x) - 0.5f) < 1e-4f && std::abs(p.y - std::floor(p.y) - 0.5f) < 1e-4f;
    }
};

TEST_F(PickRandomPointTest, ItStoresAWalkableNodeBetweenTheRadiiAroundTheCentre) {
    struct Case {
        std::optional<engine::Vector3> centre; // none: the unit's position
        float inner;
        float outer;
    };
    // A fixed seed makes the same points come up in each run of the test.
    engine::Random::InitState(7);
    // The last centre, (3, 6), is a cell corner: its nearest nodes are 0.707 away, beyond the
    // outer radius of 0.4 but within the bound with its snap allowance.
    for (const Case& c : {Case{engine::Vector3{5.0f, 5.0f, 0.0f}, 1.0f, 2.0f}, Case{std::nullopt, 2.0f, 3.0f},
                          Case{engine::Vector3{3.0f, 6.0f, 0.0f}, 0.2f, 0.4f}}) {
        const engine::Vector3 unitAt{6.0f, 4.0f, 0.0f};
        PickRandomPoint& pick = MakePicker(unitAt);
        if (c.centre) pick.CenterPosition = *c.centre;
        pick.RandomInnerRadius = c.inner;
        pick.RandomOuterRadius = c.outer;
        const engine::Vector3 centre = c.centre.value_or(unitAt);
        for (int i = 0; i < 20; ++i) {
            driver.Step();
            ASSERT_EQ(pick.Status(), TaskStatus::Success);
            const engine::Vector3 p = pick.storePointValue.Value();
            EXPECT_TRUE(OnANode(p)) << p.x << "," << p.y;
            // The inner bound has no allowance for the snap: the node itself, not just the drawn
            // point, has to be far enough out.
            EXPECT_GE(Planar(p, centre), c.inner);
            // A node is at most half a cell's diagonal from the point drawn.
            EXPECT_LE(Planar(p, centre), c.outer + 0.7072f);
        }
        engine::Object::DestroyImmediate(tree->GetSceneObject());
    }
}

TEST_F(PickRandomPointTest, WithNoNodeFarEnoughItStoresTheFarthestTriedWithOneWarning) {
    // Every point within 0.4 of a node's centre snaps back to that node: nothing lies 0.2 away.
    PickRandomPoint& pick = MakePicker({1.0f, 1.0f, 0.0f});
    pick.CenterPosition = engine::Vector3{5.5f, 5.5f, 0.0f};
    engine::LogCapture capture;
    // Three runs all fall short, yet the count below stays at one: the warning is not repeated for
    // each pick.
    driver.Run(3);
    EXPECT_EQ(pick.Status(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(pick.storePointValue.Value().x, 5.5f);
    EXPECT_FLOAT_EQ(pick.storePointValue.Value().y, 5.5f);
    EXPECT_EQ(capture.Count("Task 'Root' of 'Unit' found no walkable point at least 0.200000 from its centre in 30 "
                            "tries; it keeps the farthest"),
              1u);
}

TEST_F(PickRandomPointTest, ItWritesTheBoundVariable) {
    PickRandomPoint& pick = MakePicker({5.0f, 5.0f, 0.0f});
    // The starting value is no node (-1 - floor(-1) - 0.5 = -0.5), so a variable left unwritten
    // fails the check below.
    tree->SetVariableValue("Goal", engine::Vector3{-1.0f, -1.0f, 0.0f});
    tree->Bind(pick.storePointValue, "Goal");
    driver.Step();
    const engine::Vector3 goal = tree->GetVariable<engine::Vector3>("Goal")->Value();
    EXPECT_TRUE(OnANode(goal));
    EXPECT_GE(Planar(goal, {5.0f, 5.0f, 0.0f}), 0.2f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
