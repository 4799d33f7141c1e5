/*
 * Steps the engine's frame driver by chosen times and checks the clocks and the number of fixed
 * steps. Elapsed scaled time adds up from frame to frame, and a FixedUpdate runs for each full
 * 0.02 seconds of it. A recorder component logs the calls, which the tests then filter by name.
 */
#include "tests/engine/EngineTest.h"

#include "engine/core/Time.h"

#include <ostream>
#include <stdexcept>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class Clocks : public EngineTest {};

struct FixedCase {
    float dt;
    std::vector<int> stepsPerFrame;
};

// Readable, stable test names instead of the raw bytes (and heap addresses) of the case.
void PrintTo(const FixedCase& c, std::ostream* out) {
    *out << "dt " << c.dt << " steps";
    for (int steps : c.stepsPerFrame) *out << ' ' << steps;
}

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, AsManyAsElapsedTimeAsks) {
    AddRecorder(SceneObject::Create("o"), "R");
    std::vector<int> counts;
    for (std::size_t frame = 0; frame < GetParam().stepsPerFrame.size(); ++frame) {
        // Only this frame's calls may be counted, so the log of the last one is dropped.
        log.clear();
        driver.Step(GetParam().dt);
        counts.push_back(static_cast<int>(Only("FixedUpdate").size()));
    }
    EXPECT_EQ(counts, GetParam().stepsPerFrame);
}

// What is left of a frame carries over. With 0.05, the first frame runs 2 steps and keeps 0.01, so
// the next has 0.06 and runs 3. With 1/60, the first frame is too short for a step, and after the
// sixth nothing is left, so the seventh has none again.
INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(FixedCase{0.02f, {1, 1, 1, 1}}, FixedCase{0.01f, {0, 1, 0, 1}},
                                           FixedCase{0.05f, {2, 3, 2, 3}}, FixedCase{0.03f, {1, 2, 1, 2}},
                                           FixedCase{0.1f, {5, 5}}, FixedCase{1.0f / 60.0f, {0, 1, 1, 1, 1, 1, 0}}));

TEST_F(Clocks, FramesAdvanceScaledAndUnscaledTime) {
    driver.Step(0.1f);
    // Affects the second frame only: scaled time is 0.1 + 0.05, unscaled time 0.1 + 0.1.
    Time::SetTimeScale(0.5f);
    driver.Step(0.1f);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.15f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 0.2f);
}

TEST_F(Clocks, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    AddRecorder(SceneObject::Create("o"), "R");
    Time::SetTimeScale(0.0f);
    driver.Run(5);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_TRUE(Only("FixedUpdate").empty());
    // Update still runs once per frame at scale zero; only the fixed steps stop.
    EXPECT_EQ(Only("Update").size(), 5u);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
}

TEST_F(Clocks, InsideAFixedStepDeltaIsTheFixedStep) {
    struct Probe : ScriptBehaviour {
        std::vector<float> deltas;
        // Reads the delta during the step, since it has another value once the frame is over.
        void FixedUpdate() override { deltas.push_back(Time::DeltaTime()); }
    };
    auto* probe = SceneObject::Create("o")->AddComponent<Probe>();
    driver.Step(0.05f);
    driver.Step(0.05f);
    EXPECT_EQ(probe->deltas, (std::vector<float>{0.02f, 0.02f, 0.02f, 0.02f, 0.02f})); // 2 + 3 steps
    // Outside the fixed steps the delta is that of the whole frame again.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
}

TEST_F(Clocks, ResetStartsTheClocksAgain) {
    // A scale other than 1 and three frames give the reset something to undo.
    Time::SetTimeScale(3.0f);
    driver.Run(3);
    World::Reset();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
