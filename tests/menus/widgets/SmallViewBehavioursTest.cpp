/*
 * Drives small menu behaviours by hand: a test builds scene objects, sets the fields a behaviour
 * reads, then calls OnShowView and OnHideView, presses a button or steps the frame driver, and
 * checks the state of the component or object being controlled. Where settings must be there
 * before a behaviour wakes, it is added to an inactive object or inside a construction batch.
 * Several tests first put the controlled component into the opposite state, so that the expected
 * one can only come from the behaviour.
 */
#include "menus/widgets/ButtonClickOnShow.h"
#include "menus/widgets/ButtonSwitchObjects.h"
#include "menus/widgets/DynamicMaterialAnimatorBehaviour.h"
#include "menus/widgets/FPSCounter.h"
#include "menus/widgets/FPSDisplay.h"
#include "menus/widgets/InfoToggle.h"
#include "menus/widgets/MultipleObjectPulsatingController.h"
#include "menus/widgets/ParticleSystemAnimationControl.h"
#include "menus/widgets/PlayParticleWithButton.h"
#include "menus/widgets/ViewDynamicMaterialBehaviour.h"
#include "menus/widgets/ViewShinyAnimatorBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "base/runtime/Delegate.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "visuals/animation/DynamicMaterialAnimator.h"
#include "visuals/animation/ShinyAnimator.h"
#include "visuals/materials/DynamicMaterial.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class SmallViewBehavioursTest : public engine::test::EngineTest {
protected:
    // CreateWith gives the new object a RectTransform as its transform, which is what makes the
    // static_cast valid.
    static engine::RectTransform* UiObject(const char* name) {
        return static_cast<engine::RectTransform*>(
            SceneObject::CreateWith<engine::RectTransform>(name)->GetTransform());
    }
    // Turns a time into whole frames of 0.02 s, rounded to the nearest count with halves going up:
    // 0.5 gives 25 frames, while 0.25 gives 12.5 and so 13 frames, or 0.26 s.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 50)); ++i) driver.Step(0.02f);
    }
};

TEST_F(SmallViewBehavioursTest, PulsingItemsRestAlongTheirDirectionAndPassTheirPlaceAtMidCycle) {
    engine::RectTransform* item = UiObject("Arrow");
    // An x other than zero shows that a purely vertical pulse leaves the other axis at its
    // recorded place.
    item->SetLocalPosition({3, 4, 0});
    SceneObject* object = SceneObject::Create("Pulse");
    // The controller is added while the object is inactive, so its list is filled before
    // activation looks through it.
    object->SetActive(false);
    auto* pulse = object->AddComponent<MultipleObjectPulsatingController>();
    pulse->distance = 10;
    pulse->tweenTime = 1;
    // The direction (0, 2) has length 2 but counts as a unit direction: the item rests at 4 + 10 =
    // 14, not at 4 + 2 * 10 = 24. The second entry has no target and is gone once the object is
    // active.
    pulse->objects = {{item, {0, 2}, {}}, {nullptr, {1, 0}, {}}};
    object->SetActive(true);
    ASSERT_EQ(pulse->objects.size(), 1u) << "items without a target are dropped";
    pulse->OnShowView(nullptr);
    // The show itself puts the item at its far point, before a single frame has run.
    EXPECT_NEAR(item->LocalPosition().y, 14, 1e-3f);
    EXPECT_NEAR(item->LocalPosition().x, 3, 1e-3f);
    Seconds(0.5f);
    // The tolerance widens from a thousandth to half a unit because the place is now reached in
    // frame steps and may be slightly off the exact middle or end of the cycle.
    EXPECT_NEAR(item->LocalPosition().y, 4, 0.5f) << "at the recorded place at mid-cycle";
    Seconds(0.5f);
    EXPECT_NEAR(item->LocalPosition().y, 14, 0.5f);
    // Stops about a quarter into the next cycle, where the item is between both ends, so a jump to
    // either of them on hiding would be noticed by the range check below.
    Seconds(0.25f);
    pulse->OnHideView(nullptr);
    const float left = item->LocalPosition().y;
    EXPECT_GT(left, 4.5f);
    EXPECT_LT(left, 13.5f);
    Seconds(0.5f);
    // Compared exactly, since after the hide not even a small movement is allowed over the next 25
    // frames.
    EXPECT_EQ(item->LocalPosition().y, left) << "a hidden controller leaves its items where they are";
}

TEST_F(SmallViewBehavioursTest, ParticlesPlayByTheFirstItemOfTheirIdAndAnUnknownIdDoesNothing) {
    auto* first = SceneObject::Create("First")->AddComponent<engine::ParticleSystem>();
    auto* second = SceneObject::Create("Second")->AddComponent<engine::ParticleSystem>();
    auto* control = SceneObject::Create("Control")->AddComponent<ParticleSystemAnimationControl>();
    // Both entries share one id on purpose: the lookup takes the earlier one and never reaches the
    // second.
    control->particleSystems = {{"Burst", first}, {"Burst", second}};
    // Both systems are stopped first, so a later IsPlaying can only be the work of the control.
    first->Stop();
    second->Stop();
    // Ids are matched with their case, so "burst" is as unknown as "Other" and starts neither
    // system.
    control->PlayParticleByName("burst");
    control->PlayParticleByName("Other");
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    control->PlayParticleByName("Burst");
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    control->StopParticleByName("Burst");
    EXPECT_FALSE(first->IsPlaying());
    engine::ParticleSystem* found = nullptr;
    // A failed lookup reports false and leaves the caller with a null pointer.
    EXPECT_FALSE(control->TryGetParticleSystem("Other", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(SmallViewBehavioursTest, AParticleButtonPlaysTheParticleOfItsOwnObjectByDefault) {
    auto* button = SceneObject::Create("Button")->AddComponent<engine::Button>();
    SceneObject* object = SceneObject::Create("Sparks");
    object->SetActive(false);
    auto* particle = object->AddComponent<engine::ParticleSystem>();
    auto* player = object->AddComponent<PlayParticleWithButton>();
    // No particle system is assigned to the player; it has to find the one beside it. The button
    // is listed before activation, so it is already known when the player wakes.
    player->triggerButtons = {button};
    object->SetActive(true);
    button->OnClick().Invoke();
    EXPECT_TRUE(particle->IsPlaying());
}

// Counts the shows and hides it is asked for.
class CountedView : public ParentViewBehaviour {
public:
    int shows = 0;
    int hides = 0;

protected:
    // The base class runs first, so the count goes up once its own show work is done; OnHide keeps
    // the same order.
    void OnShow() override {
        ParentViewBehaviour::OnShow();
        ++shows;
    }
    void OnHide() override {
        ParentViewBehaviour::OnHide();
        ++hides;
    }
};

TEST_F(SmallViewBehavioursTest, SwitchButtonsSwitchTheirObjectsAndShowOrHideTheirViews) {
    auto* offButton = SceneObject::Create("Off")->AddComponent<engine::Button>();
    auto* onButton = SceneObject::Create("On")->AddComponent<engine::Button>();
    SceneObject* panel = SceneObject::Create("Panel");
    auto* view = panel->AddComponent<CountedView>();
    // The view is shown up front so that switching its panel off has a shown view to hide.
    view->OnShowView(nullptr);
    SceneObject* plain = SceneObject::Create("Plain");
    SceneObject* holder = SceneObject::Create("Switches");
    // Both switches sit on one inactive holder, so their buttons and objects are assigned before
    // they wake, and destroying the holder later removes the two together.
    holder->SetActive(false);
    auto* off = holder->AddComponent<ButtonDeactivateObject>();
    off->_button = offButton;
    off->_objects = {panel, plain};
    auto* on = holder->AddComponent<ButtonActivateObject>();
    on->_button = onButton;
    on->_objects = {panel, plain};
    holder->SetActive(true);
    // Taken as a baseline because the view has already been shown once by hand; the on button must
    // add exactly one to it.
    const int shown = view->shows;

    offButton->OnClick().Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(plain->ActiveSelf()) << "an object without a view is only switched";
    EXPECT_EQ(view->hides, 1);
    onButton->OnClick().Invoke();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_EQ(view->shows, shown + 1);

    // The buttons live on their own objects and outlive the switches. A listener left behind would
    // turn the panel off at the next press.
    engine::Object::DestroyImmediate(holder);
    offButton->OnClick().Invoke();
    EXPECT_TRUE(panel->ActiveSelf()) << "a destroyed switch no longer listens";
}

TEST_F(SmallViewBehavioursTest, TheClickOnShowButtonIsPressedOnEachShow) {
    auto* button = SceneObject::Create("Button")->AddComponent<engine::Button>();
    int clicks = 0;
    // The listener holds clicks by reference, so the counter must outlive the presses made in this
    // test.
    button->OnClick().AddListener(base::runtime::Delegate<void()>::FromLambda([&clicks] { ++clicks; }));
    auto* clicker = SceneObject::Create("Clicker")->AddComponent<ButtonClickOnShow>();
    clicker->_buttonToClick = button;
    clicker->OnShowView(nullptr);
    // The hide between the two shows must not press the button: two shows and one hide give two
    // clicks, not three.
    clicker->OnHideView(nullptr);
    clicker->OnShowView(nullptr);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SmallViewBehavioursTest, AnInfoToggleStartsAtItsDefaultAndReturnsToItWhenItsViewHides) {
    for (const bool defaultState : {false, true}) {
        SCOPED_TRACE(defaultState);
        SceneObject* content = SceneObject::Create("Content");
        SceneObject* object = SceneObject::Create("Info");
        object->SetActive(false);
        auto* toggle = object->AddComponent<engine::Toggle>();
        // The toggle starts opposite to the default, and without raising its change event, so the
        // state found after activation must have been written by the InfoToggle.
        toggle->SetIsOnWithoutNotify(!defaultState);
        auto* info = object->AddComponent<InfoToggle>();
        info->infoContent = content;
        info->defaultState = defaultState;
        object->SetActive(true);
        EXPECT_EQ(toggle->IsOn(), defaultState);
        EXPECT_EQ(content->ActiveSelf(), defaultState);
        info->OnShowView(nullptr);
        // Changed with notification this time, since the content follows the toggle through its
        // change event.
        toggle->SetIsOn(!defaultState);
        EXPECT_EQ(content->ActiveSelf(), !defaultState) << "the content follows the toggle";
        // Hiding undoes the player's choice, for the toggle and for the content alike, whichever
        // of the two states is the default.
        info->OnHideView(nullptr);
        EXPECT_EQ(toggle->IsOn(), defaultState);
        EXPECT_EQ(content->ActiveSelf(), defaultState);
    }
}

TEST_F(SmallViewBehavioursTest, TheMaterialSwitchEnablesItsTargetWhileShownAndFindsItAgainWhenLost) {
    using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
    SceneObject* object = SceneObject::Create("Glow");
    object->AddComponent<engine::Image>();
    auto* material = object->AddComponent<DynamicMaterial>();
    auto* view = object->AddComponent<ViewDynamicMaterialBehaviour>();
    view->OnShowView(nullptr);
    EXPECT_TRUE(material->Enabled());
    EXPECT_EQ(view->Target(), material) << "found on its own object";
    view->OnHideView(nullptr);
    EXPECT_FALSE(material->Enabled());
    // Destroyed at once rather than at the end of the frame, so the target held by the view is
    // already gone when the next show looks for it.
    engine::Object::DestroyImmediate(material);
    auto* again = object->AddComponent<DynamicMaterial>();
    // Disabled by hand so that being enabled afterwards proves the show found this new component.
    again->SetEnabled(false);
    view->OnShowView(nullptr);
    EXPECT_TRUE(again->Enabled());
}

TEST_F(SmallViewBehavioursTest, TheFrameCounterAveragesItsRangeAndCountsAFrameOfNoTimeAsZero) {
    auto* counter = SceneObject::Create("FPS")->AddComponent<FPSCounter>();
    counter->frameRange = 4;
    // The rates are 1 / 0.02 = 50, 1 / 0.04 = 25, 0 for the frame without time, where a division
    // would not give a usable rate, and 1 / 0.1 = 10.
    for (const float seconds : {0.02f, 0.04f, 0.0f, 0.1f}) counter->CountFrame(seconds);
    EXPECT_EQ(counter->fpsBuffer, (std::vector<int>{50, 25, 0, 10}));
    // The zero takes part in the average: (50 + 25 + 0 + 10) / 4 = 21.25, given as 21. It is also
    // the lowest rate below.
    EXPECT_EQ(counter->AverageFPS(), 21);
    EXPECT_EQ(counter->HighestFPS(), 50);
    EXPECT_EQ(counter->LowestFPS(), 0);
    // The smallest positive float makes 1 / seconds overflow to infinity, which has no int value.
    // As the fifth frame in a range of four, it also wraps round and replaces the 50 in slot 0.
    counter->CountFrame(std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(counter->fpsBuffer[0], 0) << "a rate beyond an int counts as 0 too";
    EXPECT_EQ(counter->fpsBufferIndex, 1);

    counter->frameRange = 0;
    // A range of zero is raised to one when the next frame is counted, and the buffer is rebuilt
    // to fit, dropping the four old rates. What remains is 1 / 0.5 = 2.
    counter->CountFrame(0.5f);
    EXPECT_EQ(counter->frameRange, 1);
    EXPECT_EQ(counter->fpsBuffer, std::vector<int>{2}) << "a one-frame buffer";
    EXPECT_EQ(counter->AverageFPS(), 2);
}

TEST_F(SmallViewBehavioursTest, TheAnimatorSwitchRunsTheMaterialAnimatorOnlyWhileShown) {
    using Lumetra::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator;
    SceneObject* object = SceneObject::Create("Pulse");
    auto* animator = object->AddComponent<DynamicMaterialAnimator>();
    auto* view = object->AddComponent<DynamicMaterialAnimatorBehaviour>();
    view->OnShowView(nullptr);
    EXPECT_TRUE(animator->Enabled());
    // The view was given no target, so it must have looked up the animator on its own object.
    EXPECT_EQ(view->Target(), animator);
    view->OnHideView(nullptr);
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(SmallViewBehavioursTest, TheShineSwitchRunsTheSweepOnlyWhileShownAndFindsANewOneAfterTheFirstIsGone) {
    using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator;
    SceneObject* object = SceneObject::Create("Shine");
    object->AddComponent<engine::Image>();
    object->AddComponent<Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial>();
    auto* shiny = object->AddComponent<ShinyAnimator>();
    shiny->SetEnabled(false);
    auto* view = object->AddComponent<ViewShinyAnimatorBehaviour>();
    view->OnShowView(nullptr);
    EXPECT_TRUE(shiny->Enabled());
    EXPECT_EQ(view->Target(), shiny);
    view->OnHideView(nullptr);
    EXPECT_FALSE(shiny->Enabled());
    // As with the material switch, the known target is destroyed and a disabled one put in its
    // place, so the second show has to search again.
    engine::Object::DestroyImmediate(shiny);
    auto* again = object->AddComponent<ShinyAnimator>();
    again->SetEnabled(false);
    view->OnShowView(nullptr);
    EXPECT_TRUE(again->Enabled());
    EXPECT_EQ(view->Target(), again);
}

TEST_F(SmallViewBehavioursTest, TheFrameLabelShowsTheAverageAndIsRewrittenAtMostTwiceASecond) {
    SceneObject* object = UiObject("FPS")->GetSceneObject();
    auto* counter = object->AddComponent<FPSCounter>();
    // With a range of one the average is simply the rate of the last frame, which makes the label
    // text predictable: frames of 0.02 s give 50.
    counter->frameRange = 1;
    auto* label = object->AddComponent<engine::Text>();
    object->AddComponent<FPSDisplay>();
    Seconds(1.0f);
    EXPECT_EQ(label->GetText(), "fps: 50");

    // A marker text that the display would never write, so any change of it reveals a rewrite.
    label->SetText("kept");
    driver.Step(0.04f);
    EXPECT_EQ(label->GetText(), "kept") << "not rewritten within half a second of the last write";
    // Steps until the first rewrite and gives up after 13 frames, or 0.52 s, just over the half
    // second. The frames last 0.04 s, so the new text shows 1 / 0.04 = 25.
    for (int frame = 0; frame < 13 && label->GetText() == "kept"; ++frame) driver.Step(0.04f);
    EXPECT_EQ(label->GetText(), "fps: 25") << "rewritten once half a second has passed";
}

TEST_F(SmallViewBehavioursTest, TheFrameLabelIsDrawnOneOrderAboveItsBackingOnTheSameLayer) {
    const int layer = engine::SortingLayer::Add("Debug");
    // Declared outside the block because the checks need it after the batch has closed and the
    // display has woken with its settings.
    FPSDisplay* display = nullptr;
    {
        // Set up as a loaded object is: the settings are in place when it wakes.
        engine::ConstructionBatch batch;
        display = UiObject("FPS")->GetSceneObject()->AddComponent<FPSDisplay>();
        display->_spriteRenderer = SceneObject::Create("Backing")->AddComponent<engine::SpriteRenderer>();
        display->_meshRenderer = SceneObject::Create("Label")->AddComponent<engine::MeshRenderer>();
        display->_SortingLayerName = "Debug";
        display->_SortingOrder = 7;
    }
    EXPECT_EQ(display->_spriteRenderer->SortingLayerID(), layer);
    EXPECT_EQ(display->_spriteRenderer->SortingOrder(), 7);
    EXPECT_EQ(display->_meshRenderer->SortingLayerID(), layer);
    // The backing takes the configured order 7 and the label 7 + 1 = 8, so the text is drawn over
    // its backing.
    EXPECT_EQ(display->_meshRenderer->SortingOrder(), 8);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
