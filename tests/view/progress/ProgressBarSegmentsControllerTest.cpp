#include "view/progress/ProgressBarSegmentsController.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ProgressBarSegmentsControllerTest : public engine::test::EngineTest {
protected:
    ProgressBarSegmentsControllerTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/progress");
        segments = engine::SceneObject::Create("Bar")->AddComponent<ProgressBarSegmentsController>();
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (const auto& segment : segments->Segments()) active.push_back(segment->ActiveSelf());
        return active;
    }
    ProgressBarSegmentsController* segments = nullptr;
};

TEST_F(ProgressBarSegmentsControllerTest, SegmentsAreMadeOnceThenOnlySwitchedOnAndOff) {
    segments->SetSegmentTemplate(engine::Resources::Load<engine::Template>("Templates/Segment"));
    segments->SetSegmentCount(3);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));
    for (const auto& segment : segments->Segments()) {
        EXPECT_EQ(segment->GetTransform()->Parent(), segments->GetTransform());
    }
    const engine::SceneObject* second = segments->Segments()[1].Get();

    const std::pair<int, std::vector<bool>> cases[] = {
        {1, {true, false, false}}, {0, {false, false, false}}, {2, {true, true, false}}, {3, {true, true, true}}};
    for (const auto& [count, active] : cases) {
        segments->SetSegmentCount(count);
        EXPECT_EQ(Active(), active) << count;
    }
    EXPECT_EQ(segments->Segments()[1].Get(), second);
    segments->SetSegmentCount(4);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(ProgressBarSegmentsControllerTest, ANegativeCountOrAMissingTemplateIsAnErrorThatChangesNothing) {
    EXPECT_THROW(segments->SetSegmentCount(-1), std::out_of_range);
    segments->SetSegmentCount(0); // nothing to make: no template needed
    EXPECT_THROW(segments->SetSegmentCount(2), std::invalid_argument);
    EXPECT_TRUE(segments->Segments().empty());

    segments->SetSegmentTemplate(engine::Resources::Load<engine::Template>("Templates/Segment"));
    segments->SetSegmentCount(2);
    EXPECT_THROW(segments->SetSegmentCount(-1), std::out_of_range);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
