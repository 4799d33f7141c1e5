/*
 * Runs the material component through whole frames and checks what the renderer ends up with.
 * Changes reach it by two paths: setters hand their value on directly, while plain writes to
 * public fields are noticed in a later frame. Tests therefore act, step the driver, and then
 * compare the renderer's material with the shared ALPHA preset or read its keywords and values.
 * Where no step stands between act and check, the effect is expected at once, as on enabling,
 * disabling or reading a colour code. The closing tests cover a group of renderers and an object
 * without one.
 */
#include "visuals/materials/DynamicMaterial.h"
#include "visuals/materials/DynamicMaterialGroup.h"
#include "visuals/materials/SharedMaterial.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "platform/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterialGroup;
using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial;
using BlendModeFast = DynamicMaterial::BlendModeFast;

class DynamicMaterialTest : public MaterialsTest {
protected:
    // An image with a dynamic material, enabled.
    DynamicMaterial* OnImage(engine::Image*& image) {
        // The image is added before the component, so the component already finds a renderer on
        // its object when it starts. The caller gets the image through the reference and the
        // component as the result.
        engine::SceneObject* object = engine::SceneObject::Create("Image");
        image = object->AddComponent<engine::Image>();
        return object->AddComponent<DynamicMaterial>();
    }
    // Only entries at warning level count, so messages logged at other levels do not disturb the
    // expected numbers.
    int Warnings(const engine::LogCapture& log) {
        int count = 0;
        for (const engine::LogEntry& e : log.Entries()) count += e.level == engine::LogLevel::Warning ? 1 : 0;
        return count;
    }
};

// No frame is stepped before the first checks: adding the component is enough to put ALPHA on the
// image. Disabling differs by renderer. The image goes back to no material, while the sprite ends
// on ALPHA even though it was showing a saturation material just before.
TEST_F(DynamicMaterialTest, AFreshOneHandsTheAlphaPresetOverAtOnceAndASpriteGetsItBack) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    EXPECT_EQ(dynamic->GetMaterial(), SharedMaterial::Instance().ALPHA);
    dynamic->SetEnabled(false);
    EXPECT_EQ(image->GetMaterial(), nullptr);

    engine::SceneObject* object = engine::SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* onSprite = object->AddComponent<DynamicMaterial>();
    onSprite->SetSaturation(-1.0f, false);
    driver.Step();
    EXPECT_NE(sprite->SharedMaterial(), SharedMaterial::Instance().ALPHA);
    onSprite->SetEnabled(false);
    EXPECT_EQ(sprite->SharedMaterial(), SharedMaterial::Instance().ALPHA);
}

// Saturation is part of the hash compared each frame, so writing the field is enough to change the
// material, and writing 0 brings the preset back. ForceTint is not part of it: three frames pass
// without effect, and SetHue pushes only the hue. The last saturation write changes the hash,
// which pushes every setting, and TINT appears with it.
TEST_F(DynamicMaterialTest, DirectWritesShowThroughTheHashButForceTintWaits) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->Saturation = -1.0f;
    driver.Step();
    ASSERT_NE(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    // A saturation of -1 reaches the shader as 1, because negative settings are written with their
    // sign turned.
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Saturation"), 1.0f);
    dynamic->Saturation = 0.0f;
    driver.Step();
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    dynamic->ForceTint = true;
    driver.Run(3);
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    // A setter pushes only its own value; a change of the hash pushes them all.
    dynamic->SetHue(0.0f, false);
    driver.Step();
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    dynamic->Saturation = -1.0f;
    driver.Step();
    EXPECT_TRUE(image->GetMaterial()->IsKeywordEnabled("TINT"));
}

TEST_F(DynamicMaterialTest, ADirectColourWriteReachesTheRendererInTheNextFrame) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    // Past the second of close comparison after enabling, between two once-a-second comparisons.
    driver.Run(60);
    dynamic->Color = engine::Color::Blue();
    driver.Step();
    EXPECT_EQ(image->GetColor(), engine::Color::Blue());
}

TEST_F(DynamicMaterialTest, OffsetsAddToTheDesignerValue) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->SetContrast(0.25f, false);
    dynamic->SetContrast(0.25f, true);
    driver.Step();
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Contrast"), 6.0f);
    EXPECT_FLOAT_EQ(dynamic->Contrast, 0.25f);
}

// While disabled, the setters update the fields but leave the renderer alone, so the image stays
// white and without a material. Enabling then applies the stored mode and colour without waiting
// for a frame.
TEST_F(DynamicMaterialTest, SettersWhileDisabledOnlyStore) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->SetEnabled(false);
    dynamic->SetBlendMode(BlendModeFast::_BlendMode::Multiply);
    dynamic->SetColor(engine::Color::Red());
    driver.Step();
    EXPECT_EQ(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color::White());
    // Passing a mode of the _BlendMode enumeration also switches the component away from the fast
    // modes, even while it is disabled.
    EXPECT_FALSE(dynamic->FastBlendModes);
    dynamic->SetEnabled(true);
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_TRUE(image->GetMaterial()->IsKeywordEnabled("BLENDMODES_MODE_MULTIPLY"));
    EXPECT_EQ(image->GetColor(), engine::Color::Red());
    dynamic->SetBlendMode(BlendModeFast::_BlendMode::Screen);
    driver.Step();
    EXPECT_TRUE(image->GetMaterial()->IsKeywordEnabled("BLENDMODES_MODE_SCREEN"));
    EXPECT_FALSE(image->GetMaterial()->IsKeywordEnabled("BLENDMODES_MODE_MULTIPLY"));
}

TEST_F(DynamicMaterialTest, AMaterialPutOnByAnotherIsReplacedNextFrame) {
    engine::Image* image = nullptr;
    OnImage(image);
    image->SetMaterial(engine::Material::Create(engine::Shader::Find("Sprites/Default")));
    driver.Step();
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
}

// Kill returns 1 because the second DoColor has already removed the first tween; two tweens
// running side by side would give 2. The alpha tween then starts with nothing else running on the
// component and has to finish within the 30 frames.
TEST_F(DynamicMaterialTest, ANewColourTweenReplacesTheRunningOne) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->DoColor(engine::Color::Red(), 1.0f, 0.0f);
    driver.Run(5);
    dynamic->DoColor(engine::Color::Blue(), 0.2f, 0.0f);
    EXPECT_EQ(platform::tween::Tweens::Kill(dynamic), 1);
    dynamic->DoAlpha(0.0f, 0.2f, 0.1f);
    driver.Run(30);
    EXPECT_FLOAT_EQ(dynamic->Color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FALSE(platform::tween::Tweens::IsTweening(dynamic));
}

// The colour is followed both ways: a change on the renderer is copied into the component, and a
// change of the component's own field is written to the renderer. A quiet component compares only
// now and then, so the first change may take up to 51 frames to arrive; noticing it starts a spell
// of comparison in every frame.
TEST_F(DynamicMaterialTest, ColourFollowsAFadeByAnotherWithinASecond) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    driver.Run(60);
    image->SetColor({1, 1, 1, 0.5f});
    int frames = 0;
    // The limit of 100 frames turns a colour that never arrives into a failed check instead of an
    // endless loop.
    while (dynamic->Color.a != 0.5f && frames < 100) {
        driver.Step();
        ++frames;
    }
    EXPECT_LE(frames, 51);
    // During the following second it is compared every frame.
    image->SetColor({1, 1, 1, 0.25f});
    driver.Step();
    EXPECT_FLOAT_EQ(dynamic->Color.a, 0.25f);
    dynamic->Color = engine::Color::Green();
    driver.Step();
    EXPECT_EQ(image->GetColor(), engine::Color::Green());
}

// The code has nine fields divided by bars. The first tells whether a fast mode is used, followed
// by the mode, the saturation and the colour as RRGGBBAA; contrast is the eighth and the mask the
// ninth. An alpha of 0.5 is written as 80, since 0.5 * 255 rounds to 128.
TEST_F(DynamicMaterialTest, AColourCodeReadsAndWritesTheSettings) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->SetBlendMode(BlendModeFast::_BlendMode::LinearDodge);
    dynamic->SetSaturation(-0.1f, false);
    dynamic->SetColor({1, 0, 0, 0.5f});
    dynamic->SetMaskGui(true);
    EXPECT_EQ(dynamic->GetColorCode(), "Off|LinearDodge|-0.1|FF000080|0|0|0|0|On");
    dynamic->SetColorCode("On|alpha|0|FFFFFFFF|0|0|0|0|Off");
    EXPECT_EQ(dynamic->GetColorCode(), "On|Alpha|0|FFFFFFFF|0|0|0|0|Off");
    // ColorCode keeps the text exactly as it was passed in, while GetColorCode builds its text
    // from the settings, hence "alpha" here and "Alpha" above.
    EXPECT_EQ(dynamic->ColorCode, "On|alpha|0|FFFFFFFF|0|0|0|0|Off");
    EXPECT_FALSE(dynamic->MaskEnabled);
    // Still no frame stepped: reading a code also updates the renderer.
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    dynamic->SetColorCode("On|Multiply|0.25|00FF00FF|1|0.5|-0.5|2|Off");
    EXPECT_EQ(dynamic->BlendMode, BlendModeFast::BlendMode::Multiply);
    EXPECT_EQ(dynamic->Color, engine::Color::Green());
    EXPECT_FLOAT_EQ(dynamic->Contrast, 2.0f);
    EXPECT_EQ(dynamic->GetColorCode(), "On|Multiply|0.25|00FF00FF|1|0.5|-0.5|2|Off");
    // A colour that does not read keeps the colour; the other fields still read.
    for (const char* colour : {"GG0000FF", "00FF00", "FF00"}) {
        dynamic->SetColorCode(std::string("On|Multiply|0.25|") + colour + "|1|0.5|-0.5|3|Off");
        EXPECT_EQ(dynamic->Color, engine::Color::Green()) << colour;
        EXPECT_FLOAT_EQ(dynamic->Contrast, 3.0f);
    }
}

TEST_F(DynamicMaterialTest, ABadColourCodeIsLoggedAndChangesNothing) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->SetColorCode("On|Additive|0.5|FFFFFFFF|0|0|0|0|Off");
    const std::string before = dynamic->GetColorCode();
    engine::LogCapture log;
    // Eight fields instead of nine: the code is turned down as a whole, with one warning that
    // carries the settings in force, and ColorCode holds those settings again.
    dynamic->SetColorCode("On|Alpha|0|FFFFFFFF|0|0|0|0");
    ASSERT_GE(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "DYNAMIC MATERIAL INVALID COLOR CODEOn|Additive|0.5|FFFFFFFF|0|0|0|0|Off");
    EXPECT_EQ(Warnings(log), 1);
    EXPECT_EQ(dynamic->GetColorCode(), before);
    EXPECT_EQ(dynamic->ColorCode, before);

    // Here the count is right but the saturation does not parse. The mode stands before it and has
    // already been taken over, so Multiply stays while the saturation keeps its 0.5. ColorCode is
    // brought in line with that mixed state.
    dynamic->SetColorCode("On|Multiply|grey|FFFFFFFF|0|0|0|0|Off");
    ASSERT_EQ(Warnings(log), 2);
    // rfind with position 0 matches only at the start, so this checks the beginning of the message
    // and leaves the rest open.
    EXPECT_EQ(log.Entries().back().message.rfind("DYNAMIC MATERIAL INVALID COLOR CODE: " + before + " ", 0), 0u);
    EXPECT_EQ(dynamic->BlendMode, BlendModeFast::BlendMode::Multiply);
    EXPECT_FLOAT_EQ(dynamic->Saturation, 0.5f);
    EXPECT_EQ(dynamic->ColorCode, dynamic->GetColorCode());
}

TEST_F(DynamicMaterialTest, ABlendModeOutsideItsEnumerationRecoversOnceAndKeepsTheValues) {
    engine::Image* image = nullptr;
    DynamicMaterial* dynamic = OnImage(image);
    dynamic->BlendMode = static_cast<BlendModeFast::BlendMode>(9);
    dynamic->Hue = 0.5f;
    engine::LogCapture log;
    // The broken code leads to a recovery, which meets the undefined mode 9 and warns a second
    // time. Exactly two warnings show that the recovery does not start another one.
    dynamic->SetColorCode("broken");
    EXPECT_EQ(Warnings(log), 2);
    EXPECT_EQ(static_cast<int>(dynamic->BlendMode), 9);
    EXPECT_FLOAT_EQ(dynamic->Hue, 0.5f);
    driver.Step();
    // Drawn as Alpha would be.
    EXPECT_EQ(image->GetMaterial()->GetInt("MySrcMode"), 5);
}

TEST_F(DynamicMaterialTest, AGroupColoursEveryRendererAndSkipsItsIgnoreList) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    // The root stays inactive while the tree and the group's fields are set up, so the group first
    // acts on SetActive(true), when every child and the ignore list are in place.
    root->SetActive(false);
    auto* text = root->AddComponent<engine::Text>();
    engine::SceneObject* child = engine::SceneObject::Create("Child");
    child->GetTransform()->SetParent(root->GetTransform());
    auto* image = child->AddComponent<engine::Image>();
    engine::SceneObject* skipped = engine::SceneObject::Create("Skipped");
    skipped->GetTransform()->SetParent(root->GetTransform());
    auto* skippedImage = skipped->AddComponent<engine::Image>();
    auto* group = root->AddComponent<DynamicMaterialGroup>();
    group->IgnoreSceneObjects = {skipped};
    group->Saturation = -1.0f;
    group->Color = engine::Color::Red();
    root->SetActive(true);
    EXPECT_EQ(text->GetColor(), engine::Color::Red());
    EXPECT_EQ(image->GetColor(), engine::Color::Red());
    // The text takes the colour but gets no material, whereas the image gets both.
    EXPECT_EQ(text->GetMaterial(), nullptr);
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_TRUE(image->GetMaterial()->IsKeywordEnabled("SATURATION"));
    EXPECT_EQ(skippedImage->GetColor(), engine::Color::White());
    EXPECT_EQ(skippedImage->GetMaterial(), nullptr);
    // Disabling the group gives the image back its white colour and its missing material.
    group->SetEnabled(false);
    EXPECT_EQ(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color::White());
}

TEST_F(DynamicMaterialTest, WithoutARendererNothingHappens) {
    auto* dynamic = engine::SceneObject::Create("Bare")->AddComponent<DynamicMaterial>();
    dynamic->SetSaturation(-1.0f, false);
    driver.Run(3);
    EXPECT_FALSE(dynamic->GetRendererWrapper()->IsRendererSupport());
    // The wrapper exists even without a renderer and answers with white, so callers need no null
    // check for it here.
    EXPECT_EQ(dynamic->GetRendererWrapper()->GetColor(), engine::Color::White());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
