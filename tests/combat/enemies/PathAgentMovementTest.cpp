/*
 * Tests the movement base class through a small task that goes to one point: its speed, its
 * reachability answer, and its arrival and end. Each pass makes a started enemy, sets the task as
 * the tree's root, fills in its fields and only then steps a frame, because the task reads them
 * when it starts. Passes end by destroying the unit and stepping once more.
 */
#include "combat/enemies/PathAgentMovement.h"

#include "tests/combat/enemies/MovementTaskFixture.h"

#include "platform/pathfinding/PathAgent.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::behaviour::TaskStatus;

// Goes to a point through the base's destination step and succeeds there.
class MoveTo : public PathAgentMovement {
public:
    // Set it between Run and the next frame: OnStart reads it once, so a later change would not
    // move the destination.
    engine::Vector3 to;
    void OnStart() override {
        PathAgentMovement::OnStart();
        SetDestination(to);
    }
    TaskStatus OnUpdate() override {
        // Tested before arrival, so an unreachable point fails the task in its first update
        // instead of leaving it running.
        if (!IsReachable.Value()) return TaskStatus::Failure;
        return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
    }
};

using PathAgentMovementTest = MovementTaskFixture;

TEST_F(PathAgentMovementTest, ItsStartSetsTheSpeedAndOverridesTheSpeedRuleOnlyWhenAsked) {
    struct Case {
        bool tryOverride;
        float whileRunning;
    };
    // Default speed 4 and an animation limit of 0.25: the rule allows 1 whatever the brain asks.
    for (const Case& c : {Case{false, 1.0f}, Case{true, 3.0f}}) {
        MakeStartedEnemy({2.5f, 2.5f, 0.0f});
        agent->ChangeLimitingMovementMultiplier(0.25f);
        MoveTo& task = Run<MoveTo>();
        task.speed = 3.0f;
        task.TryOverrideSpeed = c.tryOverride;
        task.to = {7.5f, 2.5f, 0.0f};
        driver.Step();
        EXPECT_FLOAT_EQ(agent->MaxSpeed(), c.whileRunning) << c.tryOverride;
        // Disabling the tree ends the running task, so the speed falls back from 3 to the rule's 4
        // × 0.25 = 1 in the override case.
        tree->SetEnabled(false);
        EXPECT_FLOAT_EQ(agent->MaxSpeed(), 1.0f) << "the override ends with the task";
        engine::Object::Destroy(brain->GetSceneObject());
        driver.Step();
    }
}

TEST_F(PathAgentMovementTest, TheDestinationStepTellsWhetherAPathJoinsTheTwoNodes) {
    SplitTheGrid();
    ASSERT_FALSE(graph->IsWalkable(graph->NodeIndex(5, 3)));
    ASSERT_NE(graph->Area(graph->NodeIndex(2, 3)), graph->Area(graph->NodeIndex(8, 3)));
    struct Case {
        engine::Vector3 to;
        bool reachable;
    };
    // The wall fills the column from x = 5 to 6. The first target lies in the enemy's own left
    // half, the second beyond the wall.
    for (const Case& c : {Case{{2.5f, 8.5f, 0.0f}, true}, Case{{8.5f, 2.5f, 0.0f}, false}}) {
        MakeStartedEnemy({2.5f, 2.5f, 0.0f});
        MoveTo& task = Run<MoveTo>();
        task.to = c.to;
        driver.Step();
        EXPECT_EQ(task.IsReachable.Value(), c.reachable) << c.to.x;
        EXPECT_EQ(tree->ExecutionStatus(), c.reachable ? TaskStatus::Running : TaskStatus::Failure);
        engine::Object::Destroy(brain->GetSceneObject());
        driver.Step();
    }
    // Without a graph nothing is reachable.
    MakeStartedEnemy({2.5f, 2.5f, 0.0f});
    // Disabled after the enemy has started but before the task runs, so it is the destination step
    // that finds no graph.
    graph->SetEnabled(false);
    MoveTo& task = Run<MoveTo>();
    task.to = {2.5f, 8.5f, 0.0f};
    driver.Step();
    EXPECT_FALSE(task.IsReachable.Value());
}

TEST_F(PathAgentMovementTest, ItArrivesWithinTheArriveDistanceAndStopsTheAgentWhenAsked) {
    for (const bool stop : {true, false}) {
        TestUnit* unit = MakeStartedEnemy({2.5f, 2.5f, 0.0f});
        MoveTo& task = Run<MoveTo>();
        task.to = {6.5f, 2.5f, 0.0f};
        task.stopOnTaskEnd = stop;
        int frames = 0;
        // The limit of 100 frames keeps a task that never arrives from hanging the test; the
        // assertion after the loop then reports it.
        while (tree->ExecutionStatus() != TaskStatus::Success && frames < 100) {
            driver.Step();
            ++frames;
        }
        ASSERT_EQ(tree->ExecutionStatus(), TaskStatus::Success) << stop;
        // Four units at 10 per second, and the first search answered in the frame after the start.
        EXPECT_LE(frames, 25);
        // The task may succeed up to the arrive distance of 0.2 short of the point, so x can end
        // at 6.3.
        EXPECT_NEAR(unit->GetTransform()->Position().x, 6.5f, 0.2f + 1e-4f);
        EXPECT_EQ(agent->PathAgent::IsStopped(), stop);
        engine::Object::Destroy(unit->GetSceneObject());
        driver.Step();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
