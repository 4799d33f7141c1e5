/*
 * Checks toggles that are data records, and the components that hold them. A Togglable treats
 * visibility first, then writes sprite and colour to the image and label of one target. An object
 * toggle preset writes one of two value lists, chosen by its state, into its target. The
 * components pass SetState on to what they hold: a toggle list keeps its own copies of its
 * records, while ToggleState shares its presets through pointers.
 */
#include "view/states/ObjectToggleStatePreset.h"
#include "view/states/SceneObjectActivePreset.h"
#include "view/states/Togglable.h"
#include "view/states/ToggleBehaviour.h"
#include "view/states/ToggleList.h"
#include "view/states/ToggleObjectState.h"
#include "view/states/ToggleState.h"
#include "view/states/TransformScalePreset.h"

#include "tests/view/states/StatesTest.h"

#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ToggleRecords : public StatesTest {
protected:
    ToggleRecords() {
        target = engine::SceneObject::Create("Target");
        image = target->AddComponent<engine::Image>();
        label = target->AddComponent<engine::RichTextLabel>();
        // The image and the label are already on the target here, because setting the target is
        // what picks them up.
        togglable.SetTarget(target);
        togglable.ChangeSprite = togglable.ChangeColor = true;
        togglable.OnSprite = NewSpriteStyle(NewSprite("On"));
        togglable.OffSprite = NewSpriteStyle(NewSprite("Off"));
        togglable.OnColor = NewColorStyle(red);
        togglable.OffColor = NewColorStyle(blue);
    }

    // Member initialisers run before the constructor body, so both colours are ready when the
    // styles are made from them.
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    engine::SceneObject* target = nullptr;
    engine::Image* image = nullptr;
    engine::RichTextLabel* label = nullptr;
    Togglable togglable;
};

TEST_F(ToggleRecords, SettingTheTargetTakesItsImageAndLabel) {
    EXPECT_EQ(togglable.TargetImage(), image);
    EXPECT_EQ(togglable.TargetText(), label);
    togglable.SetTarget(nullptr);
    EXPECT_EQ(togglable.TargetImage(), nullptr);
    EXPECT_EQ(togglable.TargetText(), nullptr);
    // No state has been applied before this, so the sprite is still empty. It would become "On" if
    // the record still held the old image.
    togglable.SetState(true); // nothing to change
    EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(ToggleRecords, AVisibilityChangeThatHidesStopsBeforeSpriteAndColour) {
    struct Case {
        VisibilityChange off;
        bool active, enabled, styled;
    };
    // Deactivate clears the active flag of the object, Disable the enabled flags of image and
    // label. In these two cases styled is false: the target keeps the on sprite and red from the
    // call before. The other three leave it visible and go on to the off styles.
    const Case cases[] = {
        {VisibilityChange::Ignore, true, true, true},       {VisibilityChange::Activate, true, true, true},
        {VisibilityChange::Deactivate, false, true, false}, {VisibilityChange::Enable, true, true, true},
        {VisibilityChange::Disable, true, false, false},
    };
    togglable.ChangeVisibility = true;
    for (const Case& c : cases) {
        // A case before may have left the target hidden, so visibility is reset by hand and does
        // not depend on what the on state does.
        target->SetActive(true);
        image->SetEnabled(true);
        label->SetEnabled(true);
        togglable.SetState(true);
        togglable.OffStateSet = c.off;
        togglable.SetState(false);
        // A scoped enumeration does not turn into a number by itself, so it is cast for the
        // failure message.
        const auto name = static_cast<int>(c.off);
        EXPECT_EQ(target->ActiveSelf(), c.active) << name;
        EXPECT_EQ(image->Enabled(), c.enabled) << name;
        EXPECT_EQ(label->Enabled(), c.enabled) << name;
        // Comparing the match with the flag lets one line cover both outcomes: the off sprite is
        // there if and only if styled is true.
        EXPECT_EQ(image->GetSprite() == togglable.OffSprite->Sprite, c.styled) << name;
        EXPECT_EQ(image->GetColor() == blue, c.styled) << name;
        EXPECT_EQ(label->GetColor() == blue, c.styled) << name;
    }
}

TEST_F(ToggleRecords, AVisibilityChangeOutsideTheEnumerationIsAnOutOfRangeError) {
    togglable.ChangeVisibility = true;
    // 9 is none of the enumerators, but the cast itself is valid, so the error has to come from
    // SetState.
    togglable.OnStateSet = static_cast<VisibilityChange>(9);
    EXPECT_THROW(togglable.SetState(true), std::out_of_range);
    // The value 9 stays in OnStateSet. With this flag off it is skipped, and the colour is still
    // written.
    togglable.ChangeVisibility = false; // not read then
    EXPECT_NO_THROW(togglable.SetState(true));
    EXPECT_EQ(image->GetColor(), red);
}

TEST_F(ToggleRecords, AToggleListUpdatesItsRecordsInPlaceThenItsComponents) {
    auto* list = Add<ToggleList>("List");
    list->Toggles.push_back(togglable);
    auto* behaviourToggle = Add<ToggleBehaviour>("Toggle");
    // The null comes first, so the list has to step over it to reach the toggle behind.
    list->ToggleableBehaviours = {nullptr, behaviourToggle};
    // The copy in the list has the same target as the fixture's record, so the image changes while
    // that record stays off.
    list->SetState(true);
    EXPECT_TRUE(list->Toggles[0].State());
    EXPECT_FALSE(togglable.State()); // the list holds its own copy
    EXPECT_EQ(image->GetColor(), red);
    EXPECT_TRUE(behaviourToggle->State());
    list->SetState(false);
    EXPECT_EQ(label->GetColor(), blue);
    EXPECT_FALSE(behaviourToggle->State());
}

TEST_F(ToggleRecords, AnObjectTogglePresetWritesTheListOfItsStateIntoItsTarget) {
    auto preset = std::make_shared<ObjectToggleStatePreset>(target->GetTransform());
    preset->OnStateValuePresets = {nullptr, std::make_shared<TransformScalePreset>(engine::Vector3(2, 2, 2))};
    // The second entry works on a scene object, but the target is a transform. It is skipped
    // without an error, so the object is still active after the off state.
    preset->OffStateValuePresets = {std::make_shared<TransformScalePreset>(engine::Vector3(1, 1, 1)),
                                    std::make_shared<SceneObjectActivePreset>(false)}; // not a scene object
    auto* state = Add<ToggleState>("State");
    state->Presets() = {nullptr, preset};

    state->SetState(true);
    EXPECT_TRUE(preset->State());
    EXPECT_EQ(target->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
    state->SetState(false);
    // The on list had set the scale to 2, so 1 shows that the off list was written and not merely
    // the on list left out.
    EXPECT_EQ(target->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(target->ActiveSelf());

    // Without a target the state is still stored, but nothing is written: the scale stays at 1
    // instead of going to 2.
    preset->Target = nullptr;
    preset->SetState(true);
    EXPECT_TRUE(preset->State());
    EXPECT_EQ(target->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(ToggleRecords, AnObjectStateComponentReadsAndWritesItsPreset) {
    auto* component = Add<ToggleObjectState>("Holder");
    // The component brings its own preset, and the target is now a scene object, so the active
    // preset fits.
    component->Preset()->Target = target;
    component->Preset()->OffStateValuePresets = {std::make_shared<SceneObjectActivePreset>(false)};
    // The on list is empty, so this changes the state and writes no value.
    component->SetState(true);
    EXPECT_TRUE(component->State());
    component->SetState(false);
    // Read from the preset this time, since the component keeps its state there.
    EXPECT_FALSE(component->Preset()->State());
    EXPECT_FALSE(target->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
