/*
 * Checks destruction after a delay, frame by frame through the fixture's driver. A positive delay
 * adds one pending entry, which goes when the delay runs out or the world is reset, and an object
 * destroyed sooner leaves none behind. Refs and the recorder's log show when the object really
 * went.
 */
#include "engine/core/DelayedDestroy.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class DelayedDestroyTest : public EngineTest {};

TEST_F(DelayedDestroyTest, TheObjectGoesAtTheEndOfTheFrameItsDelayRunsOut) {
    driver.Step();
    SceneObject* object = SceneObject::Create("Spark");
    AddRecorder(object, "spark");
    Ref<SceneObject> ref = object;
    const double start = Time::TimeAsDouble();
    Destroy(object, 0.1f);
    EXPECT_EQ(PendingDelayedDestroyCount(), 1u);
    // The 1e-6 allows for rounding in the summed frame times. A clock a hair below start + 0.1
    // counts as there, otherwise the loop would expect the object to live one frame too long.
    while (Time::TimeAsDouble() + 1e-6 < start + 0.1) {
        ASSERT_TRUE(ref.IsAlive()) << "destroyed early at " << Time::TimeAsDouble();
        driver.Step();
    }
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(Only("OnDestroy:"), EventLog{"OnDestroy:spark"});
    EXPECT_EQ(PendingDelayedDestroyCount(), 0u);
}

TEST_F(DelayedDestroyTest, NoDelayDestroysAtTheEndOfThisFrame) {
    // NaN is false in every ordered comparison, so a plain test for delay <= 0 would let it
    // through, and a due time made from it would never be reached.
    for (float delay : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(delay);
        Ref<SceneObject> ref = SceneObject::Create("Spark");
        Destroy(ref.Get(), delay);
        EXPECT_EQ(PendingDelayedDestroyCount(), 0u);
        driver.Step();
        EXPECT_FALSE(ref.IsAlive());
    }
}

TEST_F(DelayedDestroyTest, AnObjectDestroyedEarlierOrAResetWorldDropsThePendingDestruction) {
    SceneObject* early = SceneObject::Create("Early");
    AddRecorder(early, "early");
    Destroy(early, 0.05f);
    Object::Destroy(early);
    driver.Run(10);
    // Two destructions were asked for, yet OnDestroy must come once.
    EXPECT_EQ(Only("OnDestroy:"), EventLog{"OnDestroy:early"});
    EXPECT_EQ(PendingDelayedDestroyCount(), 0u);
    Destroy(nullptr, 1.0f);
    EXPECT_EQ(PendingDelayedDestroyCount(), 0u);

    Destroy(SceneObject::Create("Late"), 5.0f);
    EXPECT_EQ(PendingDelayedDestroyCount(), 1u);
    World::Reset();
    EXPECT_EQ(PendingDelayedDestroyCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
