/*
 * Drives a path agent frame by frame over the fixture's grid and checks its movement, its repeated
 * searches, its share in a pooled path and its use of a physics body. Setting a destination only
 * starts things: the request goes out in one step, and the answer and first move come in the next,
 * so tests step the driver before expecting a path. Frames last 0.02 s, which lets travel times be
 * checked as frame counts.
 */
#include "platform/pathfinding/PathAgent.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/pathfinding/PathRequests.h"
#include "tests/platform/pathfinding/PathfindingTest.h"

#include <gtest/gtest.h>

namespace platform::pathfinding::test {
namespace QUARNIS_FILE_SCOPE {

class PathAgentTest : public PathfindingTest {
protected:
    PathAgentTest() {
        // The graph is scanned before the agent exists, so its first request finds a graph. The
        // agent starts on the centre of node (0, 0).
        graph->Scan();
        engine::SceneObject* o = engine::SceneObject::Create("Agent");
        o->GetTransform()->SetPosition({0.5f, 0.5f, 0});
        agent = o->AddComponent<PathAgent>();
        agent->SetMaxSpeed(2.0f);
    }
    PathAgent* agent;
};

TEST_F(PathAgentTest, AnAgentAtSpeedTwoCoversAStraightFourUnitPathInTwoSeconds) {
    agent->SetDestination({4.5f, 0.5f, 0});
    driver.Step(); // the request goes out
    driver.Step(); // answered, then the first move
    ASSERT_TRUE(agent->HasPath());
    int frames = 2;
    int reachedAt = 0;
    // The limit of 200 frames makes an agent that never arrives fail the checks below instead of
    // looping forever.
    while (std::abs(agent->Position().x - 4.5f) > 1e-4f && frames < 200) {
        driver.Step();
        ++frames;
        // Keeps the first frame that reports the end; 0 stands for not yet.
        if (!reachedAt && agent->ReachedEndOfPath()) {
            reachedAt = frames;
            EXPECT_LE(4.5f - agent->Position().x, 0.2f + 1e-4f);
        }
    }
    // 4 units at 2 per second: 100 frames of 0.02 s, after the one spent waiting for the path.
    EXPECT_NEAR(frames, 101, 1);
    // The last 0.2 units take 0.1 s at speed 2, which is 5 frames, so the end is reported about
    // frame 101 - 5 = 96.
    EXPECT_NEAR(reachedAt, 96, 1); // within 0.2 of the end
    EXPECT_NEAR(agent->Position().y, 0.5f, 1e-4f);
    driver.Run(20);
    EXPECT_NEAR(agent->Position().x, 4.5f, 1e-4f);
    EXPECT_EQ(agent->Velocity(), engine::Vector3::Zero());
}

TEST_F(PathAgentTest, WithoutCanMoveOrWhenStoppedItDoesNotMove) {
    agent->SetDestination({4.5f, 0.5f, 0});
    driver.Run(5);
    ASSERT_TRUE(agent->HasPath());
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "can-move off" : "stopped");
        // Each round blocks movement by one switch alone: first can-move off and not stopped, then
        // can-move on and stopped. The displacement given to Move must have no effect in either.
        agent->SetCanMove(mode != 0);
        agent->SetIsStopped(mode == 0 ? false : true);
        const engine::Vector3 before = agent->Position();
        agent->Move({1, 0, 0});
        driver.Run(10);
        EXPECT_EQ(agent->Position(), before);
        EXPECT_EQ(agent->Velocity(), engine::Vector3::Zero());
    }
}

TEST_F(PathAgentTest, WithoutADestinationItNeverSearches) {
    // Twice the 30 frames that carry an agent past its repath interval elsewhere in these tests,
    // so a timed search would have shown up.
    driver.Run(60);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(PathRequests::PendingCount(), 0);
    EXPECT_EQ(agent->Position(), engine::Vector3(0.5f, 0.5f, 0));
}

TEST_F(PathAgentTest, MoveAddsADisplacementAndFinalizeMovementPlacesAtOnce) {
    agent->Move({0.25f, 0, 0});
    driver.Step();
    // The displacement is applied by the step, 0.5 + 0.25 = 0.75, whereas FinalizeMovement below
    // needs no step.
    EXPECT_NEAR(agent->Position().x, 0.75f, 1e-5f);
    agent->FinalizeMovement({3, 3, 0}, engine::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(agent->Position(), engine::Vector3(3, 3, 0));
    EXPECT_NEAR(agent->Rotation().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(PathAgentTest, AgentsAskingAfterANewScanGetTheNewAnswer) {
    agent->SetDestination({9.5f, 0.5f, 0});
    driver.Run(3);
    ASSERT_TRUE(agent->HasPath());
    // Kept as a number, because the agent's path is replaced after the new scan. On the open grid
    // it is 9 straight steps, 9000.
    const int open = agent->CurrentPath()->Cost();
    Wall(5, 5, 0, 8);
    graph->Scan();
    driver.Run(30); // past the repath interval
    ASSERT_TRUE(agent->HasPath());
    EXPECT_GT(agent->CurrentPath()->Cost(), open - 1000); // around the wall, from a little further on
    bool passesRow9 = false;
    for (int node : agent->CurrentPath()->Nodes()) passesRow9 = passesRow9 || node / 10 == 9;
    EXPECT_TRUE(passesRow9);
}

TEST_F(PathAgentTest, APathSharedByTwoAgentsIsPooledOnlyWhenBothLetGo) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<PathAgent>();
    agent->SetDestination({4.5f, 0.5f, 0});
    driver.Run(2);
    ASSERT_TRUE(agent->HasPath());
    // Without this the agent could search again and swap the shared path for a new one.
    agent->SetCanSearch(false);
    Path* shared = const_cast<Path*>(agent->CurrentPath());
    other->SetPath(shared);
    // One claim for each agent. After the first lets go, the path is still in use and keeps its
    // nodes for the other.
    EXPECT_EQ(shared->Claims(), 2);
    agent->ClearPath();
    EXPECT_EQ(Path::InUse(), 1u);
    EXPECT_FALSE(shared->Nodes().empty());
    engine::Object::DestroyImmediate(other->GetSceneObject()); // its end lets go too
    EXPECT_EQ(Path::InUse(), 0u);
}

// An agent that found no body moves its transform at once; given a body later, it is found and moves
// the agent through the physics step from then on.
TEST_F(PathAgentTest, ABodyAddedLaterIsFoundAndCarriesTheAgent) {
    agent->FinalizeMovement({1, 1, 0}, engine::Quaternion::Identity());
    EXPECT_EQ(agent->GetTransform()->Position(), engine::Vector3(1, 1, 0));
    auto* body = agent->GetSceneObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    driver.Step();
    // With its own movement off, the agent can change place only through FinalizeMovement.
    agent->SetCanMove(false);
    agent->FinalizeMovement({2, 3, 0}, engine::Quaternion::Identity());
    // With a body, the new position waits for the physics step, so the transform still shows the
    // old one here.
    EXPECT_EQ(agent->GetTransform()->Position(), engine::Vector3(1, 1, 0));
    driver.Step();
    EXPECT_NEAR(agent->GetTransform()->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(agent->GetTransform()->Position().y, 3.0f, 1e-4f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::pathfinding::test
