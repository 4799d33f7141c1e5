/*
 * Checks a view that, on each show, sets another object active or inactive by the answer of a
 * condition. The view sits under a recording parent, and the tests show and hide that parent to
 * drive it. The target lies outside this tree, so its active flag changes through the view or the
 * test alone.
 */
#include "view/conditions/OnShowConditionEnabler.h"

#include "persistence/conditions/ABoolCondition.h"

#include "tests/view/behaviours/RecordingViews.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A condition whose answer the test sets; the enabler holds the same instance, so a new value
// counts from the next show.
class Switch : public ABoolCondition {
public:
    bool value = false;
    bool GetValue() override { return value; }
};

class OnShowConditionEnablerTest : public ViewTest {};

TEST_F(OnShowConditionEnablerTest, EveryShowSetsTheObjectActiveExactlyWhenTheConditionHolds) {
    auto* root = Add<RecordingParent>("root");
    auto* enabler = AddOn<Recording<OnShowConditionEnabler>>(Object("enabler", root->GetSceneObject()), "enabler");
    auto condition = std::make_shared<Switch>();
    engine::SceneObject* target = Object("target");
    enabler->Condition = condition;
    enabler->ObjectToEnable = target;

    struct Step {
        bool value;
        bool startActive;
        bool expected;
    };
    // The first two steps start the target in the wrong state, so the show must turn it off and
    // then on. The last two start it in the right state, which must stay.
    const Step steps[] = {{false, true, false}, {true, false, true}, {true, true, true}, {false, false, false}};
    for (const Step& step : steps) {
        condition->value = step.value;
        target->SetActive(step.startActive);
        root->OnShowView(nullptr);
        EXPECT_EQ(target->ActiveSelf(), step.expected) << "condition " << step.value;
        // Hiding leaves the object as the show made it.
        root->OnHideView(nullptr);
        EXPECT_EQ(target->ActiveSelf(), step.expected);
    }
}

TEST_F(OnShowConditionEnablerTest, WithoutObjectOrConditionAShowChangesNothing) {
    auto* root = Add<RecordingParent>("root");
    auto* enabler = AddOn<Recording<OnShowConditionEnabler>>(Object("enabler", root->GetSceneObject()), "enabler");
    engine::SceneObject* target = Object("target");
    target->SetActive(false);
    enabler->ObjectToEnable = target; // no condition
    root->OnShowView(nullptr);
    EXPECT_FALSE(target->ActiveSelf());
    // Hidden again so that the next call is a real second show.
    root->OnHideView(nullptr);

    auto condition = std::make_shared<Switch>();
    enabler->Condition = condition;
    enabler->ObjectToEnable = engine::Ref<engine::SceneObject>(); // no object: the condition is not even needed
    // The condition is false, so a view that still held the target would turn it off here.
    target->SetActive(true);
    root->OnShowView(nullptr);
    EXPECT_TRUE(target->ActiveSelf());
    // Both shows did reach the view, so the target was unchanged because a part was unset and not
    // because nothing ran.
    EXPECT_EQ(Only("OnShow:enabler").size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
