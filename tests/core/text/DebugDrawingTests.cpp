// The drawing and console operations of the Debug facade have no switch: they work in the build where
// every logging switch is off, which is this test executable.
#include "core/text/Debug.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace QUARNIS_FILE_SCOPE {

using engine::DebugDraw;
using engine::Vector3;
using quarnis::Debug;

// Recorded lines, break counts and console state are static and would carry over from one test to
// the next, so the world is reset on both sides of each.
class DebugDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(DebugDrawingTest, LinesAndRaysReachTheEngineWithTheirArguments) {
    // Color and depth test are left out here, so the checks on lines[0] pin the defaults: white
    // and depth-tested.
    Debug::DrawLine({1, 2, 3}, {4, 5, 6});
    Debug::DrawRay({1, 0, 0}, {0, 2, 0}, engine::Color::Red(), 1.5f, false);

    const auto lines = DebugDraw::RecordedLines();
    // An assert rather than an expect, because the indexing below needs both entries.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end, Vector3(4, 5, 6));
    EXPECT_EQ(lines[0].color, engine::Color::White());
    EXPECT_TRUE(lines[0].depthTest);
    // A ray ends at start + dir.
    EXPECT_EQ(lines[1].start, Vector3(1, 0, 0));
    EXPECT_EQ(lines[1].end, Vector3(1, 2, 0));
    EXPECT_EQ(lines[1].color, engine::Color::Red());
    EXPECT_FLOAT_EQ(lines[1].duration, 1.5f);
    EXPECT_FALSE(lines[1].depthTest);
}

TEST_F(DebugDrawingTest, TheRecordKeepsOnlyTheNewestLines) {
    // Ten lines more than the record holds, each marked by its index in end.x. Indices 0 to 9 are
    // pushed out, so the front is 10 and the back is the limit plus 9.
    for (std::size_t i = 0; i < DebugDraw::kMaxRecordedLines + 10; ++i)
        Debug::DrawLine(Vector3::Zero(), Vector3(static_cast<float>(i), 0, 0));
    const auto lines = DebugDraw::RecordedLines();
    ASSERT_EQ(lines.size(), DebugDraw::kMaxRecordedLines);
    EXPECT_FLOAT_EQ(lines.front().end.x, 10.0f);
    EXPECT_FLOAT_EQ(lines.back().end.x, static_cast<float>(DebugDraw::kMaxRecordedLines + 9));
}

TEST_F(DebugDrawingTest, BreaksConsoleAndBuildFlagAndTheirReset) {
    Debug::Break();
    Debug::DebugBreak();
    Debug::DebugBreak();
    Debug::ClearDeveloperConsole();
    Debug::SetDeveloperConsoleVisible(true);
    engine::Application::SetIsDebugBuild(true);

    // The two kinds of break are counted apart: one Break and two DebugBreak calls.
    EXPECT_EQ(DebugDraw::BreakCount(), 1u);
    EXPECT_EQ(DebugDraw::DebugBreakCount(), 2u);
    EXPECT_EQ(DebugDraw::ConsoleClearCount(), 1u);
    EXPECT_TRUE(Debug::DeveloperConsoleVisible());
    EXPECT_TRUE(Debug::IsDebugBuild());

    // The same reset the fixture relies on; it must clear the counters, the console flag and the
    // recorded lines.
    engine::World::Reset();
    EXPECT_EQ(DebugDraw::DebugBreakCount(), 0u);
    EXPECT_FALSE(Debug::DeveloperConsoleVisible());
    EXPECT_TRUE(DebugDraw::RecordedLines().empty());
}

} // namespace QUARNIS_FILE_SCOPE
