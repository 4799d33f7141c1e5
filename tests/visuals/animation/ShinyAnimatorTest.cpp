// The shiny sweep on an image with a dynamic material, with the shipped light textures.
#include "visuals/animation/ShinyAnimator.h"
#include "visuals/animation/ShinyShared.h"
#include "visuals/materials/DynamicMaterial.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TimeControler::TimeControler;
using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyShared;
using ShinyType = ShinyAnimator::ShinyType;

class ShinyAnimatorTest : public MaterialsTest {
protected:
    // An image with a dynamic material and a sweep of 10 frames, a pause of 10 frames, twice.
    ShinyAnimator* Sweep(engine::Image*& image, DynamicMaterial*& dynamic) {
        engine::SceneObject* object = engine::SceneObject::Create("Button");
        // The timing has to be complete before the animator is enabled.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        dynamic = object->AddComponent<DynamicMaterial>();
        auto* shiny = object->AddComponent<ShinyAnimator>();
        // A reference, so the lines below write into the animator's own settings and not into a
        // copy.
        TimeControler& c = shiny->GlobalTimeSettings;
        c.EaseFunction = TimeControler::EaseFunctions::Linear;
        c.Duration = 0.2f;
        c.Delay = 0.2f;
        c.Loops = 2;
        object->SetActive(true);
        return shiny;
    }
};

TEST_F(ShinyAnimatorTest, TheSweepRunsOnTheShineMaterialFromItsStartToItsEndDistortion) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = nullptr;
    ShinyAnimator* shiny = Sweep(image, dynamic);
    ASSERT_TRUE(ShinyShared::Instance().CLASSIC);
    EXPECT_EQ(ShinyShared::Instance().CLASSIC->WrapMode(), engine::TextureWrapMode::Repeat);
    // The sweep is not on the image at once: the material changes first and its values follow a
    // frame later, so a check after a single frame would come too early.
    driver.Run(3);
    // The core switched to its shine material; the frame after, the settings were written on it.
    const auto material = image->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->IsKeywordEnabled("SHINY"));
    EXPECT_EQ(material->GetTexture("_MainTex2"), ShinyShared::Instance().CLASSIC);
    // Nothing has changed the animator's settings yet, so these are their defaults.
    EXPECT_FLOAT_EQ(material->GetFloat("_LightSize"), 0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat("_LightBump"), 0.18f);
    EXPECT_EQ(material->GetVector("_TexcoordAtlas"), (engine::Vector4{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 1.0f);
    shiny->Settings.LightOnly = 0.3f;
    shiny->Settings.Intensity = 0.8f;
    // Passes changed settings on at once, without waiting for a frame.
    shiny->SetAllValues();
    // Read through the pointer taken before the change: SetAllValues writes to the material in use
    // and does not put a new one in its place.
    EXPECT_FLOAT_EQ(material->GetFloat("_OnlyLight"), 0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 0.8f);
    // Called by hand with turnOff false, which gives an exact progress that running frames would
    // not hit.
    shiny->UpdateProgress(0.0f, false);
    EXPECT_FLOAT_EQ(material->GetFloat("_Distortion"), 1.18f);
    shiny->UpdateProgress(1.0f, false);
    EXPECT_FLOAT_EQ(material->GetFloat("_Distortion"), 0.0f);
    shiny->UpdateProgress(0.5f, false);
    // Halfway between 1.18 at the start and 0 at the end: 1.18 × 0.5 = 0.59.
    EXPECT_FLOAT_EQ(material->GetFloat("_Distortion"), 0.59f);
}

TEST_F(ShinyAnimatorTest, ThePauseAndDisablingSwitchTheShineOff) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = nullptr;
    ShinyAnimator* shiny = Sweep(image, dynamic);
    // Five frames end inside the first sweep, which takes ten.
    driver.Run(5);
    ASSERT_TRUE(image->GetMaterial()->IsKeywordEnabled("SHINY"));
    // Into the pause after the first sweep.
    driver.Run(10);
    // Frame 15, the middle of the pause. The image must still have a material here, just one
    // without the shine.
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_FALSE(image->GetMaterial()->IsKeywordEnabled("SHINY"));
    // Frame 23: the second sweep began at about frame 20, which leaves time for the switch back to
    // the shine material.
    driver.Run(8);
    ASSERT_TRUE(image->GetMaterial()->IsKeywordEnabled("SHINY"));
    // Disabled in the middle of a sweep, so it is the disabling that ends the shine and not the
    // timing.
    shiny->SetEnabled(false);
    driver.Step();
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_FALSE(image->GetMaterial()->IsKeywordEnabled("SHINY"));
}

TEST_F(ShinyAnimatorTest, TheTextureFollowsTheTypeAndADesignersOwnTextureMakesItCustom) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = nullptr;
    ShinyAnimator* shiny = Sweep(image, dynamic);
    const ShinyShared& shared = ShinyShared::Instance();
    shiny->_ShinyType = ShinyType::LEFT;
    // With no texture set there is nothing of the designer's to respect, so the type decides which
    // light is taken.
    shiny->ShinyTexture = nullptr;
    shiny->SetAllValues();
    EXPECT_EQ(shiny->ShinyTexture, shared.LEFT);
    ASSERT_TRUE(shared.LEFT);
    EXPECT_EQ(shared.LEFT->Name(), "ShinyLeft");

    // Not one of the shared lights, and this is how SetAllValues recognises a texture of the
    // designer's own.
    const std::shared_ptr<engine::Texture> own = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    shiny->ShinyTexture = own;
    shiny->SetAllValues();
    // The type is changed by the call, not by the test, and the texture is also stored in
    // CustomTexture.
    EXPECT_EQ(shiny->_ShinyType, ShinyType::CUSTOM);
    EXPECT_EQ(shiny->ShinyTexture, own);
    EXPECT_EQ(shiny->CustomTexture, own);

    shiny->_ShinyType = ShinyType::TOP;
    shiny->SetAllValues();
    // A type chosen afterwards wins over the own texture in ShinyTexture, while CustomTexture
    // keeps it, so it is not lost.
    EXPECT_EQ(shiny->ShinyTexture, shared.TOP);
    EXPECT_EQ(shiny->CustomTexture, own);
    // CENTER and CUSTOM both answer the centre light.
    EXPECT_EQ(shared.GetTexture(ShinyType::CUSTOM), shared.CENTER);
    EXPECT_FALSE(shared.IsInDatabase(own));
}

TEST_F(ShinyAnimatorTest, TheSharedLightsRepeatWhateverTheirFilesSay) {
    // Fixture copies of the four lights, clamped.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/visuals");
    // Asked for after the assets root was set, so that the clamped copies are the ones to be
    // found.
    const ShinyShared& shared = ShinyShared::Instance();
    // Goes through pointers to the four members, so the members themselves are checked and no
    // copies are made.
    for (const auto* texture : {&shared.CLASSIC, &shared.LEFT, &shared.TOP, &shared.CENTER}) {
        ASSERT_TRUE(*texture);
        // The copies are clamped, so Repeat can only have been set by the code that loads them.
        EXPECT_EQ((*texture)->WrapMode(), engine::TextureWrapMode::Repeat) << (*texture)->Name();
    }
}

TEST_F(ShinyAnimatorTest, WithoutADynamicMaterialNothingIsWritten) {
    engine::SceneObject* object = engine::SceneObject::Create("Bare");
    auto* image = object->AddComponent<engine::Image>();
    // The object is active, so the animator runs from here on, but without a DynamicMaterial it
    // has nothing to write to and must leave the image's material null.
    object->AddComponent<ShinyAnimator>();
    driver.Run(3);
    EXPECT_EQ(image->GetMaterial(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
