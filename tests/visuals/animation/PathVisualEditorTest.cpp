/*
 * Checks an editor that shows a path as a line renderer on an object and takes the line's points
 * back as the path. Update does all of it: with edit mode on it adds the line, or reads the line
 * that is there, and cleans its points; with edit mode off it removes the line and answers the
 * path it was given. The tests thus call it once to get a line, change the line as a designer
 * would, and call it again.
 */
#include "visuals/animation/PathVisualEditor.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TransformAnimator::PathVisualEditor;
using Points = std::vector<engine::Vector3>;

class PathVisualEditorTest : public engine::test::EngineTest {
protected:
    engine::SceneObject* object = engine::SceneObject::Create("Mover");
    PathVisualEditor editor;
};

TEST_F(PathVisualEditorTest, EditModeShowsThePathAsALineAndTakesItAway) {
    const Points path{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    editor.Update(object, true, path);
    auto* line = object->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->SortingOrder(), 1000);
    EXPECT_EQ(line->StartWidth(), 5.0f);
    EXPECT_EQ(line->EndWidth(), 5.0f);
    EXPECT_TRUE(line->UseWorldSpace());
    EXPECT_EQ(line->GetPositions(), path);

    editor.Update(object, false, path);
    // The removal is complete after a frame, not on return from Update, so the driver has to step
    // before the check.
    driver.Step();
    EXPECT_EQ(object->GetComponent<engine::LineRenderer>(), nullptr);
    // Without a line the path is what was given.
    EXPECT_EQ(editor.Update(object, false, {{2.0f, 2.0f, 2.0f}}), (Points{{2.0f, 2.0f, 2.0f}}));
}

TEST_F(PathVisualEditorTest, TheLinesPointsAreReadBackCleaned) {
    struct Case {
        std::string name;
        bool loop;
        Points edited, expected;
    };
    // Flattening sets z to 0. An open line loses a last point that equals its first. A loop gets
    // its first point appended unless it already ends on it: three corners become four points,
    // while a loop that is already closed keeps its three.
    for (const Case& c : {
             Case{"flattened", false, {{0, 0, 3}, {1, 1, -2}}, {{0, 0, 0}, {1, 1, 0}}},
             Case{"open line ending on its start", false, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}},
             Case{"repeats removed",
                  false,
                  {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                  {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
             Case{"loop closed on its start",
                  true,
                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}},
             Case{"closed loop stays closed",
                  true,
                  {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
                  {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
         }) {
        SCOPED_TRACE(c.name);
        // A new editor and a new object for every case, so that no line of the case before is read
        // back.
        PathVisualEditor fresh;
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        // This call makes the line. Its path is empty, so the points checked below can come from
        // the edited line alone.
        fresh.Update(holder, true, {});
        auto* line = holder->GetComponent<engine::LineRenderer>();
        ASSERT_NE(line, nullptr);
        line->SetLoop(c.loop);
        line->SetPositions(c.edited);
        EXPECT_EQ(fresh.Update(holder, true, {}), c.expected);
        // The cleaned points are also written back, so the line shown and the path answered agree.
        EXPECT_EQ(line->GetPositions(), c.expected);
    }
}

TEST_F(PathVisualEditorTest, ALongPathIsReportedAsTooCostly) {
    std::vector<std::string> errors;
    // The sink refers to the local errors, so the previous one has to be put back before this test
    // returns.
    const auto previous = engine::Log::SetSink([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
    });
    // The two sides of the limit: 99 points pass in silence, 100 are reported.
    for (int count : {99, 100}) {
        Points path;
        // Neighbouring points differ in x, so removing repeats cannot bring the count below the
        // limit.
        for (int i = 0; i < count; ++i) path.push_back({static_cast<float>(i), 0.0f, 0.0f});
        PathVisualEditor fresh;
        fresh.Update(engine::SceneObject::Create("Long"), true, path);
    }
    engine::Log::SetSink(previous);
    // Exactly one message, which carries the number of points.
    EXPECT_EQ(errors, (std::vector<std::string>{"Vykonovo narocne cesta ma: 100 bodov OPTIMALIZUJ CESTU"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
