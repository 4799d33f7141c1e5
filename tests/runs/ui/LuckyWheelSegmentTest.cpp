/*
 * Builds one wheel segment by hand, with a recording display in place of the real one, and checks
 * what the segment asks of it. Giving the segment a reward has to clear the display before the new
 * reward is shown, even for the first reward. The test then plays the selection animation and
 * reads the result from the animator's "Win" parameter.
 */
#include "runs/ui/LuckyWheelSegment.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/ui/ARewardInstanceDisplayController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Writes down what it is asked to do, in order.
class RecordingRewardDisplay : public ARewardInstanceDisplayController {
public:
    // One word per call, so a test can compare the whole sequence and not just the final state.
    std::vector<std::string> calls;
    const IRewardInstance* shown = nullptr;

    void SetRewardInstance(const IRewardInstance* instance) override {
        calls.push_back("show");
        shown = instance;
    }
    void Hide() override { calls.push_back("hide"); }
    void CleanDisplay() override {
        calls.push_back("clean");
        shown = nullptr;
    }
};

ENGINE_REGISTER_TYPE(RecordingRewardDisplay, "Tests.Runs.RecordingRewardDisplay", "Tests",
                     ARewardInstanceDisplayController);

namespace QUARNIS_FILE_SCOPE {

using LuckyWheelSegmentTest = engine::test::EngineTest;

TEST_F(LuckyWheelSegmentTest, ASegmentShowsItsRewardInPlaceOfTheLastAndPlaysWin) {
    engine::SceneObject* object = engine::SceneObject::Create("Segment");
    auto* animator = object->AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::Create("Segment");
    // "Win" has to exist on the controller before the segment plays it. It is a trigger, yet the
    // test reads it with GetBool: a trigger that is set and not yet consumed reads as true. No
    // frame is stepped here, so nothing can consume it.
    controller->AddParameter("Win", engine::AnimatorControllerParameterType::Trigger);
    controller->AddLayer("Base").stateMachine.AddState("Idle");
    animator->SetController(controller);
    auto* display = object->AddComponent<RecordingRewardDisplay>();
    auto* segment = object->AddComponent<LuckyWheelSegment>();
    segment->animator = animator;
    segment->rewardDisplay = display;

    // Two separate instances of the same type, so only the pointer tells which one is shown.
    auto first = std::make_shared<EmptyRewardInstance>();
    auto second = std::make_shared<EmptyRewardInstance>();
    segment->SetReward(first);
    segment->SetReward(second);
    EXPECT_EQ(segment->CurrentReward(), second);
    EXPECT_EQ(display->shown, second.get());
    EXPECT_EQ(display->calls, (std::vector<std::string>{"clean", "show", "clean", "show"}));
    EXPECT_FALSE(animator->GetBool("Win"));

    segment->PlaySelectionAnimation();
    EXPECT_TRUE(animator->GetBool("Win"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
