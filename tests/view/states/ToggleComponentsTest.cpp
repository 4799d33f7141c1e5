/*
 * Checks the toggle components on live scene objects: item groups, animators, images, style-driven
 * images, texts, scene objects and behaviours. A test wires a component through its public fields,
 * calls SetState and reads the effect from the target. An image or text hidden by the off state
 * keeps its other properties. Setting an image toggle to the state it already has writes the image
 * again, whereas the animator restarts only on a real change from off to on. Creating an image
 * toggle changes nothing by itself.
 */
#include "view/states/ToggleAnimator.h"
#include "view/states/ToggleBehaviour.h"
#include "view/states/ToggleImage.h"
#include "view/states/ToggleImageStyle.h"
#include "view/states/ToggleItemsGroup.h"
#include "view/states/ToggleSceneObject.h"
#include "view/states/ToggleText.h"

#include "tests/view/states/StatesTest.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ToggleComponents : public StatesTest {
protected:
    ToggleItemsGroup* GroupOfFive() {
        auto* group = Add<ToggleItemsGroup>("Group");
        for (int i = 0; i < 5; ++i) group->Items.emplace_back(Add<ToggleBehaviour>("Item"));
        return group;
    }
    // Reads exactly five items, so the group has to come from GroupOfFive.
    static std::array<bool, 5> States(const ToggleItemsGroup& group) {
        std::array<bool, 5> states{};
        for (std::size_t i = 0; i < states.size(); ++i) states[i] = group.Items[i].Get()->State();
        return states;
    }
};

TEST_F(ToggleComponents, AGroupTurnsOnItsRangeAndEveryOtherItemOffWhateverItsOwnState) {
    struct Case {
        bool state;
        int start, count;
        std::array<bool, 5> on;
    };
    // A range covers start up to start + count - 1, cut to the items that exist, and a negative
    // count means up to the last item. Start 3 with count -1 gives items 3 and 4. Start -2 with
    // count 3 covers -2, -1 and 0, so only item 0 is on. With start 2 and count INT_MAX the plain
    // sum does not fit an int, yet items 2 to 4 must be on.
    const Case cases[] = {
        {true, 1, 2, {false, true, true, false, false}},      {false, 1, 2, {false, true, true, false, false}},
        {true, 3, -1, {false, false, false, true, true}},     {false, 3, 5, {false, false, false, true, true}},
        {true, 0, 0, {false, false, false, false, false}},    {true, -2, 3, {true, false, false, false, false}},
        {true, 2, INT_MAX, {false, false, true, true, true}}, {false, 0, -1, {true, true, true, true, true}},
    };
    ToggleItemsGroup* group = GroupOfFive();
    for (const Case& c : cases) {
        // Starting each item from the opposite value means Setup has to write all five, including
        // those outside the range.
        for (std::size_t i = 0; i < 5; ++i) group->Items[i].Get()->SetState(!c.on[i]); // unlike the answer
        group->Setup(c.state, c.start, c.count);
        EXPECT_EQ(States(*group), c.on) << "start " << c.start << ", count " << c.count;
        // The group reports the flag it was given. The first two cases differ only in that flag
        // and turn on the same items.
        EXPECT_EQ(group->State(), c.state);
    }
}

TEST_F(ToggleComponents, AnIndexOutsideTheItemsIsAnOutOfRangeErrorAndSetsNothing) {
    ToggleItemsGroup* group = GroupOfFive();
    // 5 is one past the last item, and -1 must be refused too and not wrap round to a large
    // unsigned index.
    for (int index : {5, -1}) {
        EXPECT_THROW(group->SetToggleableAt(index, true), std::out_of_range) << index;
    }
    EXPECT_EQ(States(*group), (std::array<bool, 5>{}));
    group->SetToggleableAt(4, true);
    EXPECT_TRUE(group->Items[4].Get()->State());
}

TEST_F(ToggleComponents, TheAnimatorRestartsItsStateOnlyWhenTurnedFromOffToOn) {
    auto controller = engine::AnimatorController::Create("Door");
    engine::AnimatorStateMachine& machine = controller->AddLayer("Base").stateMachine;
    // The default differs from the toggle's "Open", so seeing "Open" play means that the toggle
    // asked for it.
    machine.defaultState = "Idle";
    machine.AddState("Idle");
    machine.AddState("Open");
    auto* animator = Add<engine::Animator>("Door");
    animator->SetController(controller);
    auto* toggle = animator->GetSceneObject()->AddComponent<ToggleAnimator>();
    toggle->TargetAnimator = animator;
    toggle->RestartAnimWhenTurnedOn = true;
    toggle->StateName = "Open";
    // Steps the engine before reading layer 0, so that a state requested just before has taken
    // effect.
    auto playing = [&] {
        driver.Step();
        return animator->GetCurrentAnimatorStateInfo(0);
    };

    // The toggle is off until now, so this counts as turning on and plays "Open".
    toggle->SetState(true);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(playing().IsName("Open"));

    // Moves the animator away from "Open", as a restart by the next call could not be seen
    // otherwise.
    animator->Play("Idle");
    toggle->SetState(true); // on while on: no restart
    EXPECT_TRUE(playing().IsName("Idle"));

    toggle->SetState(false);
    EXPECT_FALSE(animator->Enabled());
    // StateName is still "Open", but with the restart switched off, turning on only enables the
    // animator again and "Idle" goes on playing.
    toggle->RestartAnimWhenTurnedOn = false;
    toggle->SetState(true);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(playing().IsName("Idle"));
}

TEST_F(ToggleComponents, TheSameStateAgainReappliesSpriteAndColour) {
    auto* image = Add<engine::Image>("Icon");
    auto* toggle = image->GetSceneObject()->AddComponent<ToggleImage>();
    toggle->ChangeSprite = true;
    toggle->OnSprite = NewSprite("On");
    toggle->ChangeColor = true;
    toggle->OnStateColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);

    toggle->SetState(true);
    // Stands for other code that changes the image between two equal states. The second call must
    // still write both properties, though the toggle's state does not change.
    image->SetSprite(NewSprite("Elsewhere"));
    image->SetColor(engine::Color::White());
    toggle->SetState(true);
    EXPECT_EQ(image->GetSprite(), toggle->OnSprite);
    EXPECT_EQ(image->GetColor(), toggle->OnStateColor);

    toggle->SetState(false); // an empty off sprite clears it; the default off colour is grey
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(ToggleComponents, AnImageHiddenWhenOffKeepsItsSpriteAndColour) {
    auto* image = Add<engine::Image>("Icon");
    auto* toggle = image->GetSceneObject()->AddComponent<ToggleImage>();
    toggle->VisibleOffState = false;
    toggle->ChangeSprite = true;
    toggle->OnSprite = NewSprite("On");
    toggle->OffSprite = NewSprite("Off");
    // No colours are set, so the defaults apply: white for on and grey for off. The white checked
    // below would be grey if the hiding off state still wrote its colour.
    toggle->ChangeColor = true;
    toggle->SetState(true);

    toggle->SetState(false);
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), toggle->OnSprite);
    EXPECT_EQ(image->GetColor(), engine::Color::White());
    toggle->SetState(true);
    EXPECT_TRUE(image->Enabled());
}

TEST_F(ToggleComponents, AToggleWithoutAnImageFindsOneAddedLaterOnItsObject) {
    auto* toggle = Add<ToggleImage>("Icon");
    toggle->VisibleOffState = false;
    toggle->SetState(false); // nothing to do yet
    auto* image = toggle->GetSceneObject()->AddComponent<engine::Image>();
    // The state is the same as before, but now there is an image. The toggle must look for it
    // again and act, not rely on what it found at creation or at the first call.
    toggle->SetState(false);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(ToggleComponents, StyleTogglesLeaveAPropertyOfAnUnsetStyleAsItIs) {
    auto* image = Add<engine::Image>("Icon");
    auto* imageToggle = image->GetSceneObject()->AddComponent<ToggleImageStyle>();
    auto* label = Add<engine::RichTextLabel>("Label");
    auto* textToggle = label->GetSceneObject()->AddComponent<ToggleText>();
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    imageToggle->ChangeSprite = imageToggle->ChangeColor = true;
    imageToggle->OnSprite = NewSpriteStyle(NewSprite("On"));
    imageToggle->OnColor = NewColorStyle(red);
    textToggle->ChangeColor = true;
    textToggle->OnStateColor = red;

    imageToggle->SetState(true);
    textToggle->SetState(true);
    EXPECT_EQ(image->GetSprite(), imageToggle->OnSprite->Sprite);
    EXPECT_EQ(image->GetColor(), red);
    EXPECT_EQ(label->GetColor(), red);

    // An empty off style leaves sprite and colour alone, unlike the empty off sprite of
    // ToggleImage, which clears the image.
    imageToggle->SetState(false); // no off styles
    textToggle->VisibleOffState = false;
    // The label is hidden and keeps its red, although ChangeColor is set.
    textToggle->SetState(false);
    EXPECT_EQ(image->GetSprite(), imageToggle->OnSprite->Sprite);
    EXPECT_EQ(image->GetColor(), red);
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(label->GetColor(), red);
}

TEST_F(ToggleComponents, SceneObjectAndBehaviourTogglesFollowTheState) {
    auto* toggle = Add<ToggleSceneObject>("Switch");
    engine::SceneObject* on = engine::SceneObject::Create("On");
    toggle->OnSceneObject = on;
    auto* behaviour = Add<ToggleBehaviour>("Other");
    auto* target = Add<ToggleSceneObject>("Target");
    // The target is itself a toggle, but only its enabled flag is checked here, as that is what a
    // behaviour toggle switches.
    behaviour->TargetBehaviour = target;
    // Begins with false to show that off is applied even to a toggle that has never been on.
    for (bool state : {false, true, false}) {
        toggle->SetState(state); // the empty off object is skipped
        behaviour->SetState(state);
        EXPECT_EQ(on->ActiveSelf(), state);
        EXPECT_EQ(target->Enabled(), state);
    }
    engine::SceneObject* off = engine::SceneObject::Create("Off");
    toggle->OffSceneObject = off;
    // The off object works the other way round and is hidden while the state is on.
    toggle->SetState(true);
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(ToggleComponents, NothingIsAppliedWhenAToggleIsCreated) {
    auto* image = Add<engine::Image>("Icon");
    auto* toggle = image->GetSceneObject()->AddComponent<ToggleImage>();
    // A new toggle is off, so applying that state at creation or in the first step would hide the
    // image.
    toggle->VisibleOffState = false;
    driver.Step();
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(toggle->State());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
