// Dynamic-material presets written by a toggle, and the view behaviours that switch a dynamic material
// and a shiny sweep with their view.
#include "visuals/animation/ShinyAnimator.h"
#include "visuals/materials/DynamicMaterial.h"
#include "visuals/materials/DynamicMaterialBehaviour.h"
#include "visuals/materials/DynamicMaterialPresets.h"
#include "visuals/materials/ShinyAnimatorBehaviour.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/ObjectToggleStatePreset.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator;
using namespace PluginsExternal::LumetraTogglePresets;

// InView sets `view`, so a test has to call it before it shows or hides the view.
class PresetsAndViewsTest : public MaterialsTest {
protected:
    // An image with a dynamic material under a view.
    DynamicMaterial* InView(engine::Image*& image) {
        engine::SceneObject* root = engine::SceneObject::Create("View");
        view = root->AddComponent<ParentViewBehaviour>();
        engine::SceneObject* object = engine::SceneObject::Create("Icon");
        // The view is on the parent and the image on the child, so a behaviour added to the icon
        // gets its view's events from one level up.
        object->GetTransform()->SetParent(root->GetTransform());
        image = object->AddComponent<engine::Image>();
        return object->AddComponent<DynamicMaterial>();
    }

    ParentViewBehaviour* view = nullptr;
};

// SetState writes the field at once, but the material takes it over in a frame. That is why
// Saturation is read before the second step and the shader property after it.
TEST_F(PresetsAndViewsTest, AToggleOffGreysTheImageInTheNextFrameThroughASaturationPreset) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = InView(image);
    ObjectToggleStatePreset toggle(dynamic);
    toggle.OnStateValuePresets.push_back(std::make_shared<DynamicMaterialSaturationPreset>(0.0f));
    toggle.OffStateValuePresets.push_back(std::make_shared<DynamicMaterialSaturationPreset>(-1.0f));
    toggle.SetState(true);
    driver.Step();
    // Saturation 0 is neutral, so neither keyword may be on.
    EXPECT_FALSE(image->GetMaterial()->IsKeywordEnabled("SATURATION") ||
                 image->GetMaterial()->IsKeywordEnabled("ADVANCED"));
    toggle.SetState(false);
    EXPECT_FLOAT_EQ(dynamic->Saturation, -1.0f);
    driver.Step();
    // A field of -1 reaches the shader as 1: the property is not a plain copy of the field.
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Saturation"), 1.0f);
}

// The casts hand each preset a plain engine::Object, so the preset itself has to find out whether
// it can act on it. All seven are applied before the first check, so one that overwrote an earlier
// one's field would be noticed.
TEST_F(PresetsAndViewsTest, EachPresetWritesItsFieldAndAnythingElseIsLeftAlone) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = InView(image);
    const engine::Color red{1, 0, 0, 1};
    DynamicMaterialColorPreset(red).ApplyTo(static_cast<engine::Object*>(dynamic));
    DynamicMaterialHuePreset(0.5f).ApplyTo(static_cast<engine::Object*>(dynamic));
    DynamicMaterialContrastPreset(0.25f).ApplyTo(static_cast<engine::Object*>(dynamic));
    DynamicMaterialBrightnessAdditivePreset(0.1f).ApplyTo(static_cast<engine::Object*>(dynamic));
    DynamicMaterialBrightnessMultiplyPreset(0.2f).ApplyTo(static_cast<engine::Object*>(dynamic));
    DynamicMaterialFastBlendModesPreset(false).ApplyTo(static_cast<engine::Object*>(dynamic));
    DynamicMaterialBlendModePreset(DynamicMaterial::BlendModeFast::BlendMode::Additive)
        .ApplyTo(static_cast<engine::Object*>(dynamic));
    EXPECT_EQ(dynamic->Color, red);
    EXPECT_FLOAT_EQ(dynamic->Hue, 0.5f);
    EXPECT_FLOAT_EQ(dynamic->Contrast, 0.25f);
    // The additive preset writes the field spelled BrightnessAddictive.
    EXPECT_FLOAT_EQ(dynamic->BrightnessAddictive, 0.1f);
    EXPECT_FLOAT_EQ(dynamic->BrightnessMultiply, 0.2f);
    EXPECT_FALSE(dynamic->FastBlendModes);
    EXPECT_EQ(dynamic->BlendMode, DynamicMaterial::BlendModeFast::BlendMode::Additive);
    // An image is no dynamic material: nothing changes.
    const engine::Color before = image->GetColor();
    // The image shares its object with the dynamic material, which is red by now. A preset that
    // went from the image to its neighbour would turn that green and fail the last check.
    DynamicMaterialColorPreset(engine::Color{0, 1, 0, 1}).ApplyTo(static_cast<engine::Object*>(image));
    EXPECT_EQ(image->GetColor(), before);
    EXPECT_EQ(dynamic->Color, red);
}

// Hiding disables the component at once, while the image's material is looked at only after two
// frames. Showing the view again has to bring both back without a frame in between.
TEST_F(PresetsAndViewsTest, HidingTheViewTakesTheMaterialOffTheImageUntilItIsShownAgain) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = InView(image);
    dynamic->GetSceneObject()->AddComponent<DynamicMaterialBehaviour>();
    view->OnShowView(nullptr);
    EXPECT_TRUE(image->GetMaterial());
    view->OnHideView(nullptr);
    EXPECT_FALSE(dynamic->Enabled());
    driver.Run(2);
    EXPECT_EQ(image->GetMaterial(), nullptr);
    view->OnShowView(nullptr);
    EXPECT_TRUE(dynamic->Enabled());
    EXPECT_TRUE(image->GetMaterial());
}

// The image must still have a material after the hide, as the last check reads a keyword from it;
// only the shine has to go.
TEST_F(PresetsAndViewsTest, HidingTheViewPutsAShinyImageBackOnAMaterialWithoutTheShine) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = InView(image);
    auto* shiny = dynamic->GetSceneObject()->AddComponent<ShinyAnimator>();
    shiny->GlobalTimeSettings.Duration = 1.0f;
    dynamic->GetSceneObject()->AddComponent<ShinyAnimatorBehaviour>();
    view->OnShowView(nullptr);
    driver.Run(3);
    // An ASSERT, because the check after hiding would prove nothing if the shine had never been
    // on.
    ASSERT_TRUE(image->GetMaterial()->IsKeywordEnabled("SHINY"));
    view->OnHideView(nullptr);
    EXPECT_FALSE(shiny->Enabled());
    // The animator is already disabled here; the material follows within this frame.
    driver.Step();
    EXPECT_FALSE(image->GetMaterial()->IsKeywordEnabled("SHINY"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
