/*
 * Tests presets that each write one property of an engine object, and the pieces that run them. A
 * fixture builds one panel carrying a component for most kinds of target, and the tests apply
 * presets to it directly, through a state preset held by a component, or through a state action.
 * Two questions are kept apart throughout: whether a preset accepts a target or a type, and what
 * applying it changes. A target of the wrong type, or none, leaves everything as it was, while an
 * unknown action value throws. Animator results are read after a frame step.
 */
#include "view/states/AnimatorPlayPreset.h"
#include "view/states/BehaviourEnabledPreset.h"
#include "view/states/CanvasGroupAlphaPreset.h"
#include "view/states/GraphicColorPreset.h"
#include "view/states/GraphicMaterialPreset.h"
#include "view/states/GraphicStyleColorPreset.h"
#include "view/states/ImageSpritePreset.h"
#include "view/states/RectTransformAnchoredPositionPreset.h"
#include "view/states/RectTransformAnchorsPreset.h"
#include "view/states/RectTransformPivotPreset.h"
#include "view/states/RectTransformSizeDeltaPreset.h"
#include "view/states/SceneObjectActivePreset.h"
#include "view/states/SelectableInteractablePreset.h"
#include "view/states/StateAction.h"
#include "view/states/StatePresetApply.h"
#include "view/states/ToggleBehaviour.h"
#include "view/states/ToggleableStatePreset.h"
#include "view/states/TransformPositionPreset.h"
#include "view/states/TransformRotationPreset.h"
#include "view/states/TransformScalePreset.h"

#include "tests/view/states/StatesTest.h"

#include "engine/render/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The raw pointers all lead to one panel and its parts and own nothing. Tests share no state
// through them, since GoogleTest constructs the fixture anew for each test.
class ValuePresets : public StatesTest {
protected:
    ValuePresets() {
        panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
        // The downcast holds because the panel was created with a RectTransform as its transform.
        rect = static_cast<engine::RectTransform*>(panel->GetTransform());
        image = panel->AddComponent<engine::Image>();
        group = panel->AddComponent<engine::CanvasGroup>();
        uiToggle = panel->AddComponent<engine::Toggle>();
        toggle = panel->AddComponent<ToggleBehaviour>();
        auto controller = engine::AnimatorController::Create("Panel");
        engine::AnimatorStateMachine& machine = controller->AddLayer("Base").stateMachine;
        // The machine starts in Idle and no transition is added here, so finding it in Pulse later
        // means that a preset or an action asked for it.
        machine.defaultState = "Idle";
        machine.AddState("Idle");
        machine.AddState("Pulse");
        animator = panel->AddComponent<engine::Animator>();
        animator->SetController(controller);
    }

    engine::SceneObject* panel = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Toggle* uiToggle = nullptr;
    ToggleBehaviour* toggle = nullptr;
    engine::Animator* animator = nullptr;
};

// Table test of the matching case: every preset gets a target of the type it expects, and a
// closure then reads the property back from the engine object.
TEST_F(ValuePresets, EachPresetWritesItsPropertyOfATargetOfItsType) {
    const engine::Color red(1, 0, 0, 1);
    const engine::Vector2 v(0.25f, 0.75f);
    auto material = engine::Material::Create(nullptr);
    auto sprite = NewSprite("Star");
    // The closure runs after ApplyTo, so it sees the written value; the name is what identifies a
    // failing row in the output.
    struct Case {
        std::string name;
        std::shared_ptr<AStateValuePreset> preset;
        engine::Object* target;
        std::function<bool()> applied;
    };
    // All rows work on the same panel, so effects pile up from row to row. The enabled row, for
    // example, leaves the canvas group disabled, and the alpha row after it must still reach 0.5
    // on that disabled group.
    const std::vector<Case> cases = {
        {"animator", std::make_shared<AnimatorPlayPreset>("Pulse"), animator,
         [&] {
             // The state information is read after one frame has run, as the animator is advanced
             // by the driver and not by the preset.
             driver.Step();
             return animator->GetCurrentAnimatorStateInfo(0).IsName("Pulse");
         }},
        {"enabled", std::make_shared<BehaviourEnabledPreset>(false), group, [&] { return !group->Enabled(); }},
        {"alpha", std::make_shared<CanvasGroupAlphaPreset>(0.5f), group, [&] { return group->Alpha() == 0.5f; }},
        {"active", std::make_shared<SceneObjectActivePreset>(false), panel, [&] { return !panel->ActiveSelf(); }},
        {"colour", std::make_shared<GraphicColorPreset>(red), image, [&] { return image->GetColor() == red; }},
        {"material", std::make_shared<GraphicMaterialPreset>(material), image,
         [&] { return image->GetMaterial() == material; }},
        {"style colour", std::make_shared<GraphicStyleColorPreset>(NewColorStyle(red)), image,
         [&] { return image->GetColor() == red; }},
        {"sprite", std::make_shared<ImageSpritePreset>(sprite), image, [&] { return image->GetSprite() == sprite; }},
        {"anchored", std::make_shared<RectTransformAnchoredPositionPreset>(engine::Vector2(3, 4)), rect,
         [&] { return rect->AnchoredPosition() == engine::Vector2(3, 4); }},
        {"anchors", std::make_shared<RectTransformAnchorsPreset>(Anchors{{0.1f, 0.2f}, v}), rect,
         [&] { return rect->AnchorMin() == engine::Vector2(0.1f, 0.2f) && rect->AnchorMax() == v; }},
        {"pivot", std::make_shared<RectTransformPivotPreset>(v), rect, [&] { return rect->Pivot() == v; }},
        {"size", std::make_shared<RectTransformSizeDeltaPreset>(engine::Vector2(7, 8)), rect,
         [&] { return rect->SizeDelta() == engine::Vector2(7, 8); }},
        {"interactable", std::make_shared<SelectableInteractablePreset>(false), uiToggle,
         [&] { return !uiToggle->Interactable(); }},
        {"toggle", std::make_shared<ToggleableStatePreset>(true), toggle, [&] { return toggle->State(); }},
        {"scale", std::make_shared<TransformScalePreset>(engine::Vector3(2, 3, 4)), rect,
         [&] { return rect->LocalScale() == engine::Vector3(2, 3, 4); }},
    };
    for (const Case& c : cases) {
        c.preset->ApplyTo(c.target);
        EXPECT_TRUE(c.applied()) << c.name;
        EXPECT_TRUE(c.preset->IsValidFor(c.target)) << c.name;
        // The active row switches the whole panel off. Switching it back on after each row keeps
        // that from reaching the later rows, whose targets sit on the same panel.
        panel->SetActive(true);
    }
}

// Covers the mismatches: a component of another type, a scene object where a component is wanted,
// a component where the scene object is wanted, and null. The expectations then read the panel's
// own image, activity and scale to show that no preset found its way there from a related object.
TEST_F(ValuePresets, APresetGivenAnotherTypeOrNoTargetDoesNothing) {
    auto label = Add<engine::RichTextLabel>("Label");
    // Held through the base type, so the calls take the same route as those of a caller that
    // doesn't know which preset it has.
    const std::shared_ptr<AStateValuePreset> sprite = std::make_shared<ImageSpritePreset>(NewSprite("Star"));
    const std::shared_ptr<AStateValuePreset> active = std::make_shared<SceneObjectActivePreset>(false);
    const std::shared_ptr<AStateValuePreset> scale = std::make_shared<TransformScalePreset>(engine::Vector3(2, 2, 2));
    sprite->ApplyTo(label);
    sprite->ApplyTo(panel); // the scene object, not its image: no look-up
    // The reverse of the line above: a transform is passed and the preset doesn't go on to the
    // scene object that owns it, so the panel stays active.
    active->ApplyTo(rect);
    scale->ApplyTo(panel);
    scale->ApplyTo(nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(rect->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(sprite->IsValidFor(label));
    EXPECT_FALSE(sprite->IsValidFor(nullptr));

    std::make_shared<GraphicStyleColorPreset>(nullptr)->ApplyTo(image); // no style: colour kept
    // Nothing in this test has coloured the image, so white is the colour it started with.
    EXPECT_EQ(image->GetColor(), engine::Color::White());
}

// Asks about types alone, with no object at hand. A type is accepted when it is the preset's
// target type or derives from it: an Image is a Graphic, so a colour preset takes it, but a
// Graphic need not be an Image, so a sprite preset refuses it.
TEST_F(ValuePresets, ValidityForATypeFollowsItsBases) {
    struct Case {
        std::shared_ptr<AStateValuePreset> preset;
        std::type_index type;
        bool valid;
    };
    // The false rows guard the direction of the check. Transform is a base of RectTransform, which
    // isn't enough for a pivot, and the activity preset wants a scene object and not a transform.
    const Case cases[] = {
        {std::make_shared<GraphicColorPreset>(), typeid(engine::Image), true},
        {std::make_shared<GraphicColorPreset>(), typeid(engine::Graphic), true},
        {std::make_shared<ImageSpritePreset>(), typeid(engine::Graphic), false},
        {std::make_shared<TransformScalePreset>(), typeid(engine::RectTransform), true},
        {std::make_shared<RectTransformPivotPreset>(), typeid(engine::Transform), false},
        {std::make_shared<BehaviourEnabledPreset>(), typeid(ToggleBehaviour), true},
        {std::make_shared<SceneObjectActivePreset>(), typeid(engine::Transform), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.preset->IsValidForType(c.type), c.valid) << c.type.name();
}

// The parent is moved, scaled and later turned so that world and local values of the child differ;
// with a parent at rest both readings would agree and the test would prove nothing.
TEST_F(ValuePresets, PositionAndRotationAreWorldUnlessLocalScaleAlwaysLocal) {
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    engine::Transform* child = engine::SceneObject::Create("Child")->GetTransform();
    child->SetParent(parent->GetTransform(), false);

    // In world space the child lands on (1, 2, 3), which under a parent at x = 10 with scale 2 is
    // the local position (-4.5, 1, 1.5).
    TransformPositionPreset position(engine::Vector3(1, 2, 3));
    position.ApplyTo(child);
    EXPECT_EQ(child->Position(), engine::Vector3(1, 2, 3));
    // The same vector now counts from the parent, so the child ends at (12, 4, 6) in the world.
    position.SetLocal = true;
    position.ApplyTo(child);
    EXPECT_EQ(child->LocalPosition(), engine::Vector3(1, 2, 3));

    // Turned only after the position checks, whose numbers assume an unrotated parent. With the
    // parent at 90 degrees, a world angle of 30 is a local one of -60, and a local 30 is 120 in
    // the world.
    parent->GetTransform()->SetEulerAngles({0, 0, 90});
    TransformRotationPreset rotation(engine::Vector3(0, 0, 30));
    rotation.ApplyTo(child);
    EXPECT_EQ(child->Rotation(), engine::Quaternion::Euler({0, 0, 30}));
    rotation.SetLocal = true;
    rotation.ApplyTo(child);
    EXPECT_EQ(child->LocalRotation(), engine::Quaternion::Euler({0, 0, 30}));

    // Scale has no world variant to choose: the child gets 3 locally, although the parent's 2
    // makes it appear 6 times its size.
    TransformScalePreset(engine::Vector3(3, 3, 3)).ApplyTo(child);
    EXPECT_EQ(child->LocalScale(), engine::Vector3(3, 3, 3));
}

// Follows the whole chain: the component holds a state preset, that holds object presets, each of
// these names a target and its value presets, and the last one writes the group's alpha.
TEST_F(ValuePresets, StatePresetApplyRunsTheComponentsPresetWhenItHasOne) {
    auto* behaviour = panel->AddComponent<StatePresetBehaviour>();
    auto object = std::make_shared<ObjectStatePreset>(group);
    object->ValuePresets = {std::make_shared<CanvasGroupAlphaPreset>(0.25f)};
    // Used without setting a preset first, so a newly added component must already come with one.
    behaviour->GetStatePreset()->ObjectPresets = {object};
    StatePresetApply apply;
    apply.ApplyTo(behaviour);
    EXPECT_EQ(group->Alpha(), 0.25f);
    // A component whose preset was taken away is still a valid target; there is just nothing to
    // run.
    behaviour->SetStatePreset(nullptr);
    EXPECT_NO_THROW(apply.ApplyTo(behaviour));
}

// One action carries all its targets at once, and only the Behaviour value picks which of them is
// used. The test changes that value alone between calls.
TEST_F(ValuePresets, AStateActionActsOnItsTargetAndRefusesAnUnknownBehaviour) {
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    // Deactivate comes first because a new scene object is active; starting with Activate would
    // pass without any effect.
    StateAction action{StateBehaviour::Deactivate, other, toggle, animator, "Pulse"};
    action.Apply();
    EXPECT_FALSE(other->ActiveSelf());
    action.Behaviour = StateBehaviour::Activate;
    action.Apply();
    EXPECT_TRUE(other->ActiveSelf());
    action.Behaviour = StateBehaviour::ToggleOn;
    action.Apply();
    EXPECT_TRUE(toggle->State());
    action.Behaviour = StateBehaviour::ToggleOff;
    action.Apply();
    EXPECT_FALSE(toggle->State());
    action.Behaviour = StateBehaviour::AnimateState;
    action.Apply();
    driver.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pulse"));

    // An action with no targets must get through each of these behaviours quietly, as one whose
    // references were left unset would.
    StateAction empty;
    for (StateBehaviour b :
         {StateBehaviour::None, StateBehaviour::Activate, StateBehaviour::ToggleOn, StateBehaviour::AnimateState}) {
        empty.Behaviour = b;
        EXPECT_NO_THROW(empty.Apply());
    }
    // The value 6 matches no behaviour the action knows. It throws even here, where there are no
    // targets, so an unknown value isn't mistaken for a missing target.
    empty.Behaviour = static_cast<StateBehaviour>(6);
    EXPECT_THROW(empty.Apply(), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
