// Toggle lists and presets authored as template data: polymorphic records by "$type", references
// inside the template, style assets by path.
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleList.h"
#include "view/states/ToggleState.h"

#include "tests/view/states/StatesTest.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quarnis::test {

enum class PanelState { Locked, Claimed };
// The names matter here, because ApplyState finds the preset for an enumerator by its name.
PLATFORM_REFLECT_ENUM(PanelState, Locked, Claimed);

namespace QUARNIS_FILE_SCOPE {

class StateData : public StatesTest {
protected:
    // Load takes paths relative to this root, so it has to be set before a test body loads its
    // template.
    StateData() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/states"); }
};

TEST_F(StateData, ATemplatesTogglesAndPresetsActOnEachCopysOwnObjects) {
    auto panelTemplate = engine::Resources::Load<engine::Template>("Templates/RewardPanel");
    const engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // The first copy has already been changed when the second is made. The second pass therefore
    // fails if the copies share objects or if a change found its way back into the template.
    for (int copy = 0; copy < 2; ++copy) {
        engine::SceneObject* panel = engine::Instantiate(panelTemplate);
        engine::Transform* icon = panel->GetTransform()->Find("Icon");
        engine::SceneObject* badge = panel->GetTransform()->Find("Badge")->GetSceneObject();
        auto* image = icon->GetComponent<engine::Image>();
        auto* list = panel->GetComponent<ToggleList>();
        ASSERT_TRUE(icon && badge && list);
        ASSERT_EQ(list->Toggles.size(), 1u);
        EXPECT_EQ(list->Toggles[0].Target(), icon->GetSceneObject());
        // The entry must point at the badge of this copy, not at the one in the template.
        EXPECT_EQ(list->ToggleableBehaviours.at(1).Get(), badge->GetComponent<ToggleState>());
        EXPECT_FALSE(badge->ActiveSelf()); // the designer state "Locked", applied at creation

        list->SetState(true); // the record's red, then the badge's preset's blue; the scale is not an image's
        EXPECT_EQ(image->GetColor(), blue);
        EXPECT_EQ(icon->LocalScale(), engine::Vector3(1, 1, 1));
        // Only the record is set this time, so its red replaces the blue: the record and the
        // badge's preset write to the same image, and the last writer wins.
        list->Toggles[0].SetState(true);
        EXPECT_EQ(image->GetColor(), red);
        // Turning off hides the image and stops there, so the red from the step before stays.
        list->SetState(false);
        EXPECT_FALSE(image->Enabled());
        EXPECT_EQ(image->GetColor(), red);

        auto* states = panel->GetComponent<MultiStatePresetBehaviour>();
        EXPECT_TRUE(states->ApplyState(PanelState::Claimed));
        EXPECT_TRUE(badge->ActiveSelf());
        EXPECT_EQ(icon->LocalScale(), engine::Vector3(2, 2, 2));
        EXPECT_EQ(icon->LocalPosition(), engine::Vector3(0, 5, 0));
    }
}

TEST_F(StateData, APresetOfAnotherKindIsAnErrorNamingTheFileAndTheField) {
    auto bad = engine::Resources::Load<engine::Template>("Templates/WrongPresetType");
    try {
        // The error is expected when the prototype is built and not at the load, which is why Load
        // stands outside the try block.
        bad->Prototype();
        FAIL() << "no error";
    } catch (const engine::AssetFormatError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("WrongPresetType"));
        // The path leads through both lists, with an index for the toggle preset and one for the
        // value preset in it.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("_objectToggleStatePreset[0].OnStateValuePresets[0]"));
    }
    // A failed build must not leave a partly built prototype behind.
    EXPECT_EQ(bad->BuiltPrototype(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
