/*
 * Runs the wander task on an enemy and checks the random paths it asks for, when it asks again and
 * how it ends. A request made in one frame is answered by the path search in a later one, so the
 * tests step the driver between asking and looking at the agent's path. Arrival leads to another
 * wander until the time is up, and then the agent is sent to its nearest node. The search queue
 * and its budget are shared by all requests, which the last tests use to hold a path back.
 */
#include "combat/enemies/CustomWander.h"

#include "tests/combat/enemies/MovementTaskFixture.h"

#include "combat/enemies/AIUnitMovement.h"

#include "engine/core/Random.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathAgent.h"
#include "platform/pathfinding/PathRequests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::behaviour::TaskStatus;

using CustomWanderTest = MovementTaskFixture;

const engine::Vector3 kCentre{4.5f, 4.5f, 0.0f};

TEST_F(CustomWanderTest, ItFollowsRandomPathsOfItsDistanceFromTheNearestNode) {
    for (const int distance : {1, 3}) {
        // A fixed seed per distance makes the random path the same on each run.
        engine::Random::InitState(7 + distance);
        TestUnit* unit = MakeStartedEnemy({4.3f, 4.6f, 0.0f});
        const engine::Vector3 from = AIUnitMovement::GetNearestNavPoint(unit->GetTransform()->Position());
        CustomWander& task = Run<CustomWander>();
        task.wanderDistance = distance;
        task.wanderTime = 100.0f;
        // The first step only places the request; the path is there after the second.
        driver.Step();
        EXPECT_TRUE(task.IsWaitingForPath());
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
        driver.Step();
        const platform::pathfinding::Path* path = agent->CurrentPath();
        ASSERT_NE(path, nullptr) << distance;
        EXPECT_FALSE(task.IsWaitingForPath());
        // From the nearest node, at least the distance, and at most one step more.
        EXPECT_FLOAT_EQ(path->Points().front().x, from.x);
        EXPECT_FLOAT_EQ(path->Points().front().y, from.y);
        // A straight step costs 1000 and a diagonal one 1414, about 1000 × √2. For distance 3 the
        // cost must therefore lie from 3000 to 4414, since the search may pass the distance with
        // its last step.
        EXPECT_GE(path->Cost(), distance * 1000) << distance;
        EXPECT_LE(path->Cost(), distance * 1000 + 1414) << distance;
        EXPECT_FLOAT_EQ(agent->Destination().x, path->Points().back().x);
        EXPECT_FLOAT_EQ(agent->Destination().y, path->Points().back().y);
        EXPECT_TRUE(agent->CanMove());
        // The qualified call asks the PathAgent version directly, so an override in the agent's
        // own class cannot answer instead.
        EXPECT_FALSE(agent->PathAgent::IsStopped());
        engine::Object::Destroy(brain->GetSceneObject());
        driver.Step();
    }
}

TEST_F(CustomWanderTest, ADistanceOfZeroOrBelowSearchesNoFurtherThanTheNearestNode) {
    // A negative distance must behave like zero: the path is the single start node at cost 0, and
    // the task keeps running rather than failing.
    for (const int distance : {0, -2}) {
        TestUnit* unit = MakeStartedEnemy({4.3f, 4.6f, 0.0f});
        const engine::Vector3 from = AIUnitMovement::GetNearestNavPoint(unit->GetTransform()->Position());
        CustomWander& task = Run<CustomWander>();
        task.wanderDistance = distance;
        task.wanderTime = 100.0f;
        ASSERT_NO_THROW(driver.Run(2)) << distance;
        const platform::pathfinding::Path* path = agent->CurrentPath();
        ASSERT_NE(path, nullptr) << distance;
        EXPECT_EQ(path->Cost(), 0) << distance;
        ASSERT_EQ(path->Points().size(), 1u) << distance;
        EXPECT_FLOAT_EQ(path->Points().front().x, from.x);
        EXPECT_FLOAT_EQ(path->Points().front().y, from.y);
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running) << distance;
        engine::Object::Destroy(brain->GetSceneObject());
        driver.Step();
    }
}

TEST_F(CustomWanderTest, EachArrivalStartsANewWanderUntilTheTimeIsUp) {
    engine::Random::InitState(11);
    TestUnit* unit = MakeStartedEnemy(kCentre);
    CustomWander& task = Run<CustomWander>();
    task.wanderDistance = 2;
    task.wanderTime = 3.0f;
    std::vector<engine::Vector3> destinations;
    int frames = 0;
    // The cap of 200 frames keeps a task that never succeeds from hanging the test.
    while (tree->ExecutionStatus() != TaskStatus::Success && frames < 200) {
        driver.Step();
        ++frames;
        const engine::Vector3 d = agent->Destination();
        // The destination is not finite until one has been set. Comparing with the last entry
        // alone drops repeats from frame to frame but still counts a later return to an earlier
        // place.
        if (std::isfinite(d.x) && (destinations.empty() || (d - destinations.back()).Magnitude() > 1e-4f))
            destinations.push_back(d);
    }
    // 3 s of 0.02 s frames, and the first after the end.
    EXPECT_NEAR(frames, 151, 1);
    EXPECT_GE(destinations.size(), 4u) << "two units at 10 per second: many wanders in 3 s";
    // At the end it is sent to its own nearest node.
    const engine::Vector3 own = AIUnitMovement::GetNearestNavPoint(unit->GetTransform()->Position());
    EXPECT_FLOAT_EQ(agent->Destination().x, own.x);
    EXPECT_FLOAT_EQ(agent->Destination().y, own.y);
}

TEST_F(CustomWanderTest, WithNoWanderTimeItSucceedsOnceTimeHasMovedAndGoesToItsNearestNode) {
    TestUnit* unit = MakeStartedEnemy({4.3f, 4.6f, 0.0f});
    CustomWander& task = Run<CustomWander>();
    task.wanderTime = 0.0f;
    // No time has elapsed in the starting frame, and with a wander time of 0 that is not yet
    // enough: the elapsed time must be greater, not equal.
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running) << "no time has passed since its start";
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    const engine::Vector3 own = AIUnitMovement::GetNearestNavPoint(unit->GetTransform()->Position());
    EXPECT_FLOAT_EQ(agent->Destination().x, own.x);
    EXPECT_FLOAT_EQ(agent->Destination().y, own.y);
    EXPECT_TRUE(task.IsReachable.Value());
}

TEST_F(CustomWanderTest, ItFailsWhileTheLastDestinationIsUnreachable) {
    MakeStartedEnemy(kCentre);
    CustomWander& task = Run<CustomWander>();
    // Set before the first step, so the task meets the unreachable mark when it starts.
    task.IsReachable = false;
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
}

TEST_F(CustomWanderTest, AnArrivedAgentWaitingForItsPathAsksForNoOther) {
    using platform::pathfinding::PathRequests;
    // The destructor puts the budget back to 4 even when an ASSERT leaves the test early; the
    // setting is static and would otherwise carry over into other tests.
    struct Budget {
        Budget() { PathRequests::SetBudget(1); }
        ~Budget() { PathRequests::SetBudget(4); }
    } oneSearchPerFrame;
    TestUnit* unit = MakeStartedEnemy(kCentre);
    // The agent therefore counts as arrived while its path is pending. A task that looked at
    // arrival alone would queue another request in each frame.
    agent->SetDestination(unit->GetTransform()->Position()); // it stands where it was sent
    // Other enemies' requests ahead in the queue keep its path waiting.
    for (int i = 0; i < 5; ++i) PathRequests::RequestRandomPath(kCentre, 1000, {});
    CustomWander& task = Run<CustomWander>();
    task.wanderTime = 100.0f;
    driver.Step();
    ASSERT_TRUE(task.IsWaitingForPath());
    // Taken as a difference, so the check does not depend on whether the first step has already
    // answered a request.
    const int pending = PathRequests::PendingCount();
    driver.Run(3);
    EXPECT_TRUE(task.IsWaitingForPath());
    EXPECT_EQ(PathRequests::PendingCount(), pending - 3) << "one answered each frame, none added";
    driver.Run(4);
    EXPECT_FALSE(task.IsWaitingForPath());
    EXPECT_NE(agent->CurrentPath(), nullptr);
}

TEST_F(CustomWanderTest, APathAnsweredAfterItsEndIsNotTaken) {
    MakeStartedEnemy(kCentre);
    CustomWander& task = Run<CustomWander>();
    task.wanderTime = 100.0f;
    driver.Step();
    ASSERT_TRUE(task.IsWaitingForPath());
    // Stunned before the path came: the tree's gate ends the task.
    tree->SetEnabled(false);
    EXPECT_FALSE(task.IsWaitingForPath());
    // Ending the task withdraws its request from the queue, so no later answer can reach the agent
    // and start it moving.
    EXPECT_EQ(platform::pathfinding::PathRequests::PendingCount(), 0);
    driver.Run(3);
    EXPECT_EQ(agent->CurrentPath(), nullptr);
    EXPECT_TRUE(agent->PathAgent::IsStopped()) << "stopped at the end, and nothing set it going again";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
