/*
 * Checks the base of the timed animators, which advances its GlobalTimeSettings every frame and
 * hands the progress, with a flag that says whether to turn off, to the virtual UpdateProgress. A
 * probe records these pairs, so the tests can compare their number and order with the frames run.
 * Probe fills in the timing while the object is inactive, since enabling already hands over a
 * first value.
 */
#include "visuals/animation/TimeAnimatorEngine.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TimeControler::TimeAnimatorEngine;
using Lumetra::Framework::Animation::TimeControler::TimeControler;

// Records what it is handed each time.
class ProgressProbe : public TimeAnimatorEngine {
public:
    // In the order of the calls: in a first run entry 0 comes from the enabling and entry i from
    // frame i.
    std::vector<std::pair<float, bool>> seen;
    void UpdateProgress(float progressValue, bool turnOff) override { seen.emplace_back(progressValue, turnOff); }
};

class TimeAnimatorEngineTest : public engine::test::EngineTest {
protected:
    ProgressProbe* Probe(engine::SceneObject* object, bool optimalization) {
        object->SetActive(false);
        auto* probe = object->AddComponent<ProgressProbe>();
        probe->Optimalization = optimalization;
        TimeControler& c = probe->GlobalTimeSettings;
        c.EaseFunction = TimeControler::EaseFunctions::Linear;
        // The whole run is 0.05 s of delay, 0.1 s of loop, 0.05 s of pause and 0.1 s of loop: 0.3
        // s, or 15 frames of 0.02 s. The tests run 20 frames to be past its end.
        c.FirstDelay = 0.05f;
        c.Duration = 0.1f;
        c.Loops = 2;
        c.Delay = 0.05f;
        object->SetActive(true);
        return probe;
    }
};

TEST_F(TimeAnimatorEngineTest, HandsOverTheProgressAndWhetherNothingMoves) {
    for (bool optimalization : {true, false}) {
        SCOPED_TRACE(optimalization);
        ProgressProbe* probe = Probe(engine::SceneObject::Create("Probe"), optimalization);
        ASSERT_EQ(probe->seen.size(), 1u);
        // The flag is false here even with the first delay ahead and the optimisation on.
        EXPECT_EQ(probe->seen[0], (std::pair<float, bool>{0.0f, false}));
        driver.Run(20);
        ASSERT_EQ(probe->seen.size(), 21u);
        int off = 0;
        // Starts at 1 to leave out the entry made by the enabling.
        for (std::size_t i = 1; i < probe->seen.size(); ++i) off += probe->seen[i].second ? 1 : 0;
        // The first delay, the pause and the time after completion.
        if (optimalization) {
            // Frame 1 is at 0.02 s, inside the first delay; frame 5 is at 0.1 s, inside the loop
            // from 0.05 s to 0.15 s.
            EXPECT_TRUE(probe->seen[1].second);
            EXPECT_FALSE(probe->seen[5].second);
            EXPECT_TRUE(probe->seen.back().second);
            // About two frames of delay, two of pause and five after the end; 8 leaves room for
            // rounding at the edges.
            EXPECT_GE(off, 8);
        } else {
            EXPECT_EQ(off, 0);
        }
        EXPECT_FLOAT_EQ(probe->seen.back().first, 1.0f);
        probe->SetEnabled(false);
        // Disabling hands over the start value and asks to turn off, with the optimisation on or
        // off, so an effect does not stay in its last state.
        EXPECT_EQ(probe->seen.back(), (std::pair<float, bool>{0.0f, true}));
        const std::size_t handed = probe->seen.size();
        driver.Run(3);
        EXPECT_EQ(probe->seen.size(), handed);
    }
}

TEST_F(TimeAnimatorEngineTest, ResettingStartsTheTimingOverOnlyWhileRunning) {
    ProgressProbe* probe = Probe(engine::SceneObject::Create("Probe"), true);
    driver.Run(20);
    EXPECT_TRUE(probe->GlobalTimeSettings.IsCompleted());
    probe->ResetTimers();
    EXPECT_FALSE(probe->GlobalTimeSettings.IsCompleted());
    // Runs to the end again, so that IsCompleted is true below and a reset that took effect on the
    // disabled probe would be seen.
    driver.Run(20);
    probe->SetEnabled(false);
    // Taken after the disabling, which adds an entry of its own.
    const std::size_t handed = probe->seen.size();
    probe->ResetTimers();
    EXPECT_EQ(probe->seen.size(), handed);
    EXPECT_TRUE(probe->GlobalTimeSettings.IsCompleted());
}

TEST_F(TimeAnimatorEngineTest, ResettingAllReachesTheWholeHierarchy) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    engine::SceneObject* child = engine::SceneObject::Create("Child");
    child->GetTransform()->SetParent(root->GetTransform());
    ProgressProbe* top = Probe(root, true);
    ProgressProbe* below = Probe(child, true);
    driver.Run(20);
    // Called on the child, yet the root's timing starts over too: the reset goes up the hierarchy
    // as well as down.
    below->ResetAllTimers();
    EXPECT_FALSE(top->GlobalTimeSettings.IsCompleted());
    EXPECT_FALSE(below->GlobalTimeSettings.IsCompleted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
