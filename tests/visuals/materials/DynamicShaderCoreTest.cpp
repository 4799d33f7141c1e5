/*
 * Checks how the core picks a material from its settings and how few writes it spends on it.
 * Setters only record a setting; Redraw then chooses between a shared preset, which serves no
 * operation or a tint alone, and a material of the core's own for everything else. In these tests
 * Redraw returns true when GetMaterial changes to another object and false when the same one is
 * kept, even if values on it were updated. Write counters on the materials show that unchanged
 * settings cost nothing.
 */
#include "visuals/materials/DynamicShaderCore.h"
#include "visuals/materials/SharedMaterial.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::DynamicShaderCore;
using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial;
using BlendMode = DynamicShaderCore::BlendMode;
using Advanced = DynamicShaderCore::AdvancedMode;

constexpr const char* kProperties[] = {"_Saturation",         "_Contrast",           "_Hue",
                                       "_BrightnessAdditive", "_BrightnessMultiply", "_Color"};

// Adds up the writes of the six colour properties. Other properties, such as the blend factors,
// and keywords are left out, so the totals speak for the colour settings alone.
int Writes(const engine::Material& m) {
    int writes = 0;
    for (const char* name : kProperties) writes += m.PropertyWriteCount(name);
    return writes;
}

using DynamicShaderCoreTest = MaterialsTest;

TEST_F(DynamicShaderCoreTest, EveryPresetIsLoadedFromItsPath) {
    const SharedMaterial& shared = SharedMaterial::Instance();
    // The table holds pointers to the fields rather than their materials, so a preset that did not
    // load shows up as a null field together with its path.
    const std::vector<std::pair<const SharedMaterial::MaterialPtr*, const char*>> presets = {
        {&shared.FILL, "Materials/Default/Fill"},
        {&shared.ALPHA, "Materials/Default/Alpha"},
        {&shared.OVERLAY_TINT, "Materials/Tint/OverlayTint"},
        {&shared.OVERLAY_TINT_MASK, "Materials/Tint/Mask/OverlayMask"},
    };
    for (const auto& [field, path] : presets) {
        ASSERT_NE(*field, nullptr) << path;
        EXPECT_EQ((*field)->Path(), path);
    }
    // The plain, tint and masked tint presets of one mode must be different materials; otherwise a
    // tinted or masked object would draw with the wrong one.
    for (BlendMode mode :
         {BlendMode::NoAlpha, BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply, BlendMode::Overlay}) {
        EXPECT_NE(shared.GetFast(mode), nullptr);
        EXPECT_NE(shared.GetTint(mode), shared.GetFast(mode));
        EXPECT_NE(shared.GetMaskTint(mode), shared.GetTint(mode));
    }
    // A mode outside the enumeration falls back to the Alpha entry.
    EXPECT_EQ(shared.GetTint(static_cast<BlendMode>(7)), shared.ALPHA_TINT);
    EXPECT_EQ(shared.GetFast(BlendMode::Multiply), shared.MULTIPLY);
    EXPECT_EQ(shared.GetMaskTint(BlendMode::NoAlpha), shared.NO_ALPHA_TINT_MASK);
    EXPECT_TRUE(shared.GetMaskTint(BlendMode::Additive)->IsKeywordEnabled("MASK"));
    EXPECT_NE(shared.ADVANCED_BLENDMODE, nullptr);
    EXPECT_EQ(shared.MATERIAL_DEFAULT_SPRITE->GetShader()->Name(), "Sprites/Default");
}

TEST_F(DynamicShaderCoreTest, MissingResourcesLeaveEmptyFieldsAndTheCoreStillWorks) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "quarnis-no-materials";
    std::filesystem::create_directories(empty);
    // The root moves to an empty directory before Instance is called, so the presets are looked up
    // where there are none.
    engine::Resources::SetAssetsRoot(empty);
    engine::LogCapture log;
    const SharedMaterial& shared = SharedMaterial::Instance();
    EXPECT_EQ(shared.ALPHA, nullptr);
    EXPECT_EQ(shared.SHADER_OVERLAY_COLOR_OPERATION, nullptr);
    DynamicShaderCore core;
    EXPECT_EQ(core.GetMaterial(), nullptr);
    core.SetSaturation(-1.0f);
    // The change is from a null preset to the core's own material, which still exists but uses the
    // fallback shader. Back at neutral settings the missing preset is chosen again, so the result
    // is null once more and counts as a change.
    EXPECT_TRUE(core.Redraw());
    ASSERT_NE(core.GetMaterial(), nullptr);
    EXPECT_TRUE(core.GetMaterial()->GetShader()->IsFallback());
    core.SetSaturation(0.0f);
    EXPECT_TRUE(core.Redraw());
    EXPECT_EQ(core.GetMaterial(), nullptr);
}

TEST_F(DynamicShaderCoreTest, AnUnchangedCoreWritesNothing) {
    DynamicShaderCore core;
    const auto& alpha = SharedMaterial::Instance().ALPHA;
    const int before = Writes(*alpha);
    EXPECT_FALSE(core.Redraw());
    EXPECT_EQ(core.GetMaterial(), alpha);
    // These setters repeat the defaults: no saturation, white and Alpha. None of them may cause a
    // write or a change of material.
    core.SetSaturation(0.0f);
    core.SetColor(engine::Color::White());
    core.SetBlendMode(BlendMode::Alpha);
    EXPECT_FALSE(core.Redraw());
    EXPECT_EQ(Writes(*alpha), before);
}

TEST_F(DynamicShaderCoreTest, PresetsServeNoOperationOrATintAlone) {
    const SharedMaterial& shared = SharedMaterial::Instance();
    DynamicShaderCore core;
    core.SetBlendMode(BlendMode::Multiply);
    EXPECT_TRUE(core.Redraw());
    EXPECT_EQ(core.GetMaterial(), shared.MULTIPLY);
    // A forced tint selects the tint preset although the colour is still white. Replacing the
    // force by a real colour needs the same preset, so Redraw reports no change.
    core.SetForceTint(true);
    EXPECT_TRUE(core.Redraw());
    EXPECT_EQ(core.GetMaterial(), shared.MULTIPLY_TINT);
    core.SetForceTint(false);
    core.SetColor(engine::Color::Red());
    EXPECT_FALSE(core.Redraw());
    // The colour is written to the preset itself, the same object that SharedMaterial hands out.
    EXPECT_EQ(core.GetMaterial()->GetColor("_Color"), engine::Color::Red());
}

TEST_F(DynamicShaderCoreTest, MaskedTintThenSaturationGoesToTheMaskAndShineMaterial) {
    const SharedMaterial& shared = SharedMaterial::Instance();
    DynamicShaderCore core;
    core.SetMask(true);
    core.SetBlendMode(BlendMode::Overlay);
    core.SetColor(engine::Color::Red());
    EXPECT_TRUE(core.Redraw());
    EXPECT_EQ(core.GetMaterial(), shared.OVERLAY_TINT_MASK);
    // A mask with a tint is still covered by a preset, but saturation is an operation and needs
    // the core's own material. One shader serves mask and shine together and tells them apart by
    // keyword. The tint sets BASIC, the saturation ADVANCED, and the red has to be carried over to
    // the new material.
    core.SetSaturation(-1.0f);
    EXPECT_TRUE(core.Redraw());
    const engine::Material& m = *core.GetMaterial();
    EXPECT_EQ(m.GetShader()->Name(), "DynamicMaterial/ColorOperation/MaskShiny/Overlay");
    EXPECT_FALSE(m.IsKeywordEnabled("SHINY"));
    EXPECT_TRUE(m.IsKeywordEnabled("MASK"));
    EXPECT_TRUE(m.IsKeywordEnabled("ADVANCED"));
    EXPECT_TRUE(m.IsKeywordEnabled("BASIC"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Saturation"), 1.0f);
    EXPECT_EQ(m.GetColor("_Color"), engine::Color::Red());
    core.SetShiny(true);
    // Shine is just a keyword on the material in use, so switching it on does not exchange the
    // material.
    EXPECT_FALSE(core.Redraw());
    EXPECT_TRUE(core.GetMaterial()->IsKeywordEnabled("SHINY"));
}

TEST_F(DynamicShaderCoreTest, SettingsBecomeTheirShaderValues) {
    struct Case {
        void (DynamicShaderCore::*set)(float);
        float value;
        const char* property;
        float written;
    };
    // The scale depends on the sign. Saturation 0.5 becomes -1.5, but -0.25 becomes 0.25. Contrast
    // and multiplied brightness are centred on 1: -0.5 gives 1 - 0.5 = 0.5, while contrast 0.5 and
    // brightness 1 both give 6. Hue is multiplied by 3.14159, and added brightness passes
    // unchanged.
    const Case cases[] = {
        {&DynamicShaderCore::SetSaturation, 0.5f, "_Saturation", -1.5f},
        {&DynamicShaderCore::SetSaturation, -0.25f, "_Saturation", 0.25f},
        {&DynamicShaderCore::SetContrast, -0.5f, "_Contrast", 0.5f},
        {&DynamicShaderCore::SetContrast, 0.5f, "_Contrast", 6.0f},
        {&DynamicShaderCore::SetBrightnessMultiply, -0.5f, "_BrightnessMultiply", 0.5f},
        {&DynamicShaderCore::SetBrightnessMultiply, 1.0f, "_BrightnessMultiply", 6.0f},
        {&DynamicShaderCore::SetHue, 1.0f, "_Hue", 3.14159f},
        {&DynamicShaderCore::SetBrightnessAdd, 0.3f, "_BrightnessAdditive", 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
        DynamicShaderCore core;
        (core.*c.set)(c.value);
        EXPECT_TRUE(core.Redraw());
        const engine::Material& m = *core.GetMaterial();
        EXPECT_FLOAT_EQ(m.GetFloat(c.property), c.written);
        // A material used for the first time receives all six properties once, including those
        // left at their defaults.
        EXPECT_EQ(Writes(m), 6);
        // The untouched settings get their neutral values.
        if (c.property != std::string("_Contrast")) {
            EXPECT_FLOAT_EQ(m.GetFloat("_Contrast"), 1.0f);
        }
        if (c.property != std::string("_BrightnessMultiply")) {
            EXPECT_FLOAT_EQ(m.GetFloat("_BrightnessMultiply"), 1.0f);
        }
    }
}

TEST_F(DynamicShaderCoreTest, AKeptMaterialGetsOnlyTheValuesThatMoved) {
    DynamicShaderCore core;
    core.SetSaturation(-1.0f);
    core.SetHue(0.5f);
    ASSERT_TRUE(core.Redraw());
    // The reference stays usable because the next Redraw keeps this material.
    engine::Material& m = *core.GetMaterial();
    EXPECT_EQ(m.GetShader()->Name(), "DynamicMaterial/ColorOperation/NoAlphaAdditive");
    core.SetHue(0.25f);
    // Equal to the white already in place, so it adds no write. The first Redraw wrote six values
    // and the second only the hue, which makes two hue writes and seven in total.
    core.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(core.Redraw());
    EXPECT_EQ(m.PropertyWriteCount("_Hue"), 2);
    EXPECT_EQ(Writes(m), 7);
    EXPECT_FLOAT_EQ(m.GetFloat("_Hue"), 0.25f * 3.14159f);
}

TEST_F(DynamicShaderCoreTest, AtMostSevenMaterialInstancesOnePerWrapper) {
    DynamicShaderCore core;
    std::set<const engine::Material*> made;
    const SharedMaterial& shared = SharedMaterial::Instance();
    // Any saturation other than 0 rules out the presets, so each Redraw below has to use a
    // material of the core's own.
    core.SetSaturation(1.0f);
    // The second round repeats the settings to show that materials are reused. Seven fits one
    // shared by NoAlpha, Alpha and Additive, one for Multiply and one for Overlay, each in a plain
    // and a mask or shine form, plus a single one for the advanced modes.
    for (int round = 0; round < 2; ++round) {
        for (bool shiny : {false, true}) {
            for (bool mask : {false, true}) {
                for (int mode = 0; mode < 5; ++mode) {
                    core.SetShiny(shiny);
                    core.SetMask(mask);
                    core.SetBlendMode(static_cast<BlendMode>(mode));
                    core.Redraw();
                    made.insert(core.GetMaterial().get());
                }
                // The type of the enumeration picks the overload, so this leaves the fast modes;
                // the next fast mode set in the loop returns to them.
                core.SetBlendMode(static_cast<Advanced>(round));
                core.Redraw();
                made.insert(core.GetMaterial().get());
            }
        }
    }
    EXPECT_EQ(made.size(), 7u);
    for (const engine::Material* m : made) EXPECT_NE(m, shared.ALPHA.get());
}

TEST_F(DynamicShaderCoreTest, TheAdditiveWrapperIsToldItsBlendMode) {
    DynamicShaderCore core;
    core.SetContrast(0.2f);
    core.SetBlendMode(BlendMode::Additive);
    ASSERT_TRUE(core.Redraw());
    engine::Material& m = *core.GetMaterial();
    EXPECT_EQ(m.GetInt("MySrcMode"), 5);
    EXPECT_EQ(m.GetInt("MyDstMode"), 1);
    core.SetBlendMode(BlendMode::NoAlpha);
    // Additive and NoAlpha share a material and differ only in their blend factors, so the source
    // factor moves from 5 to 3 without an exchange. Screen belongs to the advanced modes and does
    // need another material.
    EXPECT_FALSE(core.Redraw());
    EXPECT_EQ(m.GetInt("MySrcMode"), 3);
    core.SetBlendMode(Advanced::Screen);
    EXPECT_TRUE(core.Redraw());
    EXPECT_TRUE(core.GetMaterial()->IsKeywordEnabled("BLENDMODES_MODE_SCREEN"));
    EXPECT_TRUE(core.GetMaterial()->IsKeywordEnabled("ADVANCED"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
