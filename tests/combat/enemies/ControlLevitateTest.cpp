/*
 * Checks how a levitating unit rises to height 4, how ability events change that rise and how the
 * task ends. Started() builds a unit and steps one frame, so every later frame count begins with
 * one already spent. The tests then send events through the unit's avatar configuration or switch
 * the tree off, and read the result from the unit's height and the task's own flags.
 */
#include "combat/enemies/ControlLevitate.h"

#include "tests/combat/enemies/UnitAbilityTestSupport.h"
#include "tests/combat/enemies/UnitActionFixture.h"

#include "engine/render/AnimatorOverrideController.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ControlLevitateTest : public UnitActionFixture {
protected:
    ControlLevitate& Started() {
        unit = MakeWithBrain({2.5f, 2.5f, 0.0f}, {}, [&](TestUnit&) {
            // The controller is shaped first and then wrapped in an override controller, which is
            // the one the animator plays.
            ShapeAbilityController(*controller);
            overrides = engine::AnimatorOverrideController::Create("Overrides", controller);
            animator->SetController(overrides);
        });
        ControlLevitate& levitate = Root<ControlLevitate>();
        driver.Step();
        agent->SetEnabled(true);
        return levitate;
    }
    // Frames of 0.02 s until the height is reached, at most `limit`.
    int FramesToHeight(float height, int limit) {
        // The height is tested before stepping, so a unit already there gives 0. The small margin
        // keeps a rounding error from costing an extra frame, and `limit` as the result means that
        // the height was not seen in time.
        for (int frame = 0; frame < limit; ++frame) {
            if (unit->WorldHeight() >= height - 1e-4f) return frame;
            driver.Step();
        }
        return limit;
    }

    TestUnit* unit = nullptr;
};

TEST_F(ControlLevitateTest, ItStartsTheAbilityAndRisesOverItsOwnTimeThenStops) {
    ControlLevitate& levitate = Started();
    EXPECT_TRUE(levitate.IsPerforming());
    EXPECT_TRUE(levitate.IsRising());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DefaultAbility"));
    EXPECT_EQ(FramesToHeight(4.0f, 100), 35 - 1) << "0.7 s in frames of 0.02 s, one already stepped";
    driver.Run(2);
    EXPECT_FALSE(levitate.IsPerforming()) << "two frames after the rise";
    driver.Step();
    EXPECT_EQ(levitate.Status(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(unit->WorldHeight(), 4.0f);
}

TEST_F(ControlLevitateTest, AnAbilityEventWithATimeRestartsTheRiseOverThatTimeAndOneWithoutDoesNothing) {
    struct Case {
        std::optional<float> time;
        float heightAfterHalfASecond; // the event comes 0.2 s in
        bool risingAfterOneSecond;
    };
    // The rise begins at height 0 and goes linearly to 4: 0.7 s from the start, or the event's time
    // from the height reached when it came.
    const float atEvent = 4.0f * 0.2f / 0.7f;
    // Without a time the first rise goes on: 4 × 0.5 / 0.7 ≈ 2.86 at 0.5 s. With 2 s the event
    // finds the unit at about 1.14, and 0.3 s later it has covered 0.3 / 2 of the remaining 2.86,
    // which makes about 1.57.
    for (const Case& c :
         {Case{std::nullopt, 4.0f * 0.5f / 0.7f, false}, Case{2.0f, atEvent + (4.0f - atEvent) * 0.3f / 2.0f, true}}) {
        ControlLevitate& levitate = Started();
        driver.Run(9); // 0.2 s after the start
        unit->AvatarConfig()->AbilityStarted().Dispatch(c.time);
        driver.Run(15);
        // One frame of the 0.7 s rise adds about 0.11, so a slip of a single frame there breaks
        // this tolerance.
        EXPECT_NEAR(unit->WorldHeight(), c.heightAfterHalfASecond, 0.03f) << c.time.has_value();
        // This reaches 1 s: the first rise ended at 0.7 s, while the restarted one lasts until 2.2
        // s.
        driver.Run(25);
        EXPECT_EQ(levitate.IsRising(), c.risingAfterOneSecond) << c.time.has_value();
        EXPECT_EQ(levitate.IsPerforming(), c.risingAfterOneSecond) << c.time.has_value();
        engine::Object::DestroyImmediate(unit->GetSceneObject());
    }
}

TEST_F(ControlLevitateTest, ItStopsNavigationAndTheStopEventEndsIt) {
    ControlLevitate& levitate = Started();
    levitate.StopNavigationAgent = true;
    // The task is already running when the flag is set; switching the tree off and on starts it
    // again with the flag in force.
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    driver.Step();
    EXPECT_TRUE(agent->IsStopped());
    unit->AvatarConfig()->PerformStopped().Dispatch();
    // The agent is released within the event itself, before another frame; the performing flag is
    // given two frames to follow.
    EXPECT_FALSE(agent->IsStopped());
    driver.Run(2);
    EXPECT_FALSE(levitate.IsPerforming());
}

TEST_F(ControlLevitateTest, EndingItStopsTheRiseAndItsSignals) {
    ControlLevitate& levitate = Started();
    driver.Run(5);
    tree->SetEnabled(false);
    EXPECT_FALSE(levitate.IsRising());
    const float height = unit->WorldHeight();
    // A task still listening would begin a new rise of 1 s here, and the 60 frames, 1.2 s, would
    // show it.
    unit->AvatarConfig()->AbilityStarted().Dispatch(1.0f);
    driver.Run(60);
    EXPECT_FLOAT_EQ(unit->WorldHeight(), height);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
