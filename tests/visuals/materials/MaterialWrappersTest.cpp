/*
 * Tests the layer that turns modes and flags into shader numbers and keywords on one material.
 * Fast modes become a pair of blend factors, advanced modes a keyword, and colour operations
 * either one keyword each or the merged keywords BASIC and ADVANCED, depending on the wrapper.
 * Each wrapper remembers what it last set and skips repeats; the tests prove this with the
 * material's write and change counters, since the final state alone would look the same.
 */
#include "visuals/materials/AdvancedBlendMode.h"
#include "visuals/materials/BlendModeFast.h"
#include "visuals/materials/ColorOperationWrappers.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers;
using BlendMode = BlendModeFast::BlendMode;
using Advanced = BlendModeFast::_BlendMode;

using MaterialWrappersTest = MaterialsTest;

TEST_F(MaterialWrappersTest, BlendFactorsOfEachFastModeSourceFirst) {
    struct Case {
        BlendMode mode;
        int src;
        int dst;
    };
    for (const Case c : {Case{BlendMode::NoAlpha, 3, 0}, Case{BlendMode::Alpha, 5, 10}, Case{BlendMode::Additive, 5, 1},
                         Case{BlendMode::Multiply, 2, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto material = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
        BlendModeFast::SetBlendMode(*material, c.mode);
        EXPECT_EQ(material->GetInt(BlendModeFast::MySrcMode), c.src);
        EXPECT_EQ(material->GetInt(BlendModeFast::MyDstMode), c.dst);
        // Exactly two properties are written, the source factor before the destination factor.
        ASSERT_EQ(material->Properties().size(), 2u);
        EXPECT_EQ(material->Properties()[0].id, engine::Shader::PropertyToID("MySrcMode"));
    }
}

TEST_F(MaterialWrappersTest, AnUndefinedFastModeIsAnErrorAndWritesNothing) {
    const auto material = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    engine::LogCapture log;
    // Overlay is a defined mode, but it has no pair of factors here, so it is refused just like
    // the number 9: one error for each and no write to either property.
    for (BlendMode mode : {BlendMode::Overlay, static_cast<BlendMode>(9)}) BlendModeFast::SetBlendMode(*material, mode);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "BLEND MODE NIEJE DEFINOVANY");
    EXPECT_EQ(material->PropertyWriteCount(BlendModeFast::MySrcMode), 0);
    EXPECT_EQ(material->PropertyWriteCount(BlendModeFast::MyDstMode), 0);
}

TEST_F(MaterialWrappersTest, TheNoAlphaAdditiveWrappersWriteTheirFactorsOncePerChange) {
    NoAlphaAddColorOperation plain;
    NoAlphaAddColorOperationShiny shiny;
    for (auto* material : {plain.GetMaterial().get(), shiny.GetMaterial().get()}) ASSERT_NE(material, nullptr);
    plain.SetBlendMode(BlendMode::Additive);
    plain.SetBlendMode(BlendMode::Additive);
    // NoAlpha is the enumeration's value 0, yet the first call on a new wrapper still writes. The
    // wrapper must not take its untouched state for NoAlpha, or the factors would never reach the
    // material.
    shiny.SetBlendMode(BlendMode::NoAlpha);
    shiny.SetBlendMode(BlendMode::NoAlpha);
    EXPECT_EQ(plain.GetMaterial()->PropertyWriteCount(BlendModeFast::MySrcMode), 1);
    EXPECT_EQ(plain.GetMaterial()->GetInt(BlendModeFast::MyDstMode), 1);
    EXPECT_EQ(shiny.GetMaterial()->PropertyWriteCount(BlendModeFast::MyDstMode), 1);
    EXPECT_EQ(shiny.GetMaterial()->GetInt(BlendModeFast::MySrcMode), 3);
    // A real change writes again: the second source write belongs to Alpha, whose factors are 5
    // and 10.
    plain.SetBlendMode(BlendMode::Alpha);
    EXPECT_EQ(plain.GetMaterial()->PropertyWriteCount(BlendModeFast::MySrcMode), 2);
    EXPECT_EQ(plain.GetMaterial()->GetInt(BlendModeFast::MyDstMode), 10);
}

// The fourth and fifth flags, saturation and contrast, both feed ADVANCED, and the first feeds
// BASIC. Moving from saturation to contrast leaves the merged flag on, so ChangeCount stands still
// although the arguments differ. The last call clears the one and sets the other.
TEST_F(MaterialWrappersTest, MergedKeysOnlyMoveWhenTheMergedFlagMoves) {
    MultiplyColorOperationShiny merged;
    engine::Material& m = *merged.GetMaterial();
    merged.SetKeys(false, false, false, true, false, false);
    EXPECT_EQ(m.ShaderKeywords(), std::vector<std::string>{"ADVANCED"});
    const std::uint64_t writes = m.ChangeCount();
    merged.SetKeys(false, false, false, true, false, false);
    merged.SetKeys(false, false, false, false, true, false);
    EXPECT_EQ(m.ChangeCount(), writes);
    EXPECT_TRUE(m.IsKeywordEnabled("ADVANCED"));
    merged.SetKeys(true, false, false, false, false, false);
    EXPECT_EQ(m.ShaderKeywords(), std::vector<std::string>{"BASIC"});
}

// This wrapper gives every operation its own keyword, so going from saturation to contrast
// switches one off and the other on. BASIC is not used here.
TEST_F(MaterialWrappersTest, PerOperationKeysFollowEachFlag) {
    OverlayColorOperation wrapper;
    engine::Material& m = *wrapper.GetMaterial();
    wrapper.SetKeys(false, false, false, true, false, false);
    EXPECT_EQ(m.ShaderKeywords(), std::vector<std::string>{"SATURATION"});
    wrapper.SetKeys(false, false, false, false, true, false);
    EXPECT_FALSE(m.IsKeywordEnabled("SATURATION"));
    EXPECT_TRUE(m.IsKeywordEnabled("CONTRAST"));
    wrapper.SetKeys(true, true, true, false, true, true);
    // Contrast was on before this call and stays on, so its keyword has been written only once.
    EXPECT_EQ(m.KeywordWriteCount("CONTRAST"), 1);
    for (const char* key : {"TINT", "BRIGHTNESS_ADDITIVE", "BRIGHTNESS_MULTIPLY", "HUE"})
        EXPECT_TRUE(m.IsKeywordEnabled(key)) << key;
    EXPECT_FALSE(m.IsKeywordEnabled("BASIC"));
}

TEST_F(MaterialWrappersTest, MaskAndShineSwitchTheirKeywordsOnChangeOnly) {
    OverlayColorOperationShiny wrapper;
    engine::Material& m = *wrapper.GetMaterial();
    // A new wrapper already counts as not shiny, so switching shine off writes nothing. Of the two
    // mask calls only the first one writes.
    wrapper.SetShiny(false);
    wrapper.SetMask(true);
    wrapper.SetMask(true);
    EXPECT_EQ(m.KeywordWriteCount("SHINY"), 0);
    EXPECT_EQ(m.KeywordWriteCount("MASK"), 1);
    wrapper.SetShiny(true);
    wrapper.SetMask(false);
    EXPECT_EQ(m.ShaderKeywords(), std::vector<std::string>{"SHINY"});
}

TEST_F(MaterialWrappersTest, OneAdvancedModeKeywordAtATime) {
    EXPECT_EQ(AdvancedBlendMode::ToShaderKeyword(Advanced::LinearDodge), "BLENDMODES_MODE_LINEARDODGE");
    EXPECT_EQ(AdvancedBlendMode::ToShaderKeyword(Advanced::Luminosity), "BLENDMODES_MODE_LUMINOSITY");
    // The modes run from 0 to 24, so 25 is the first number without a keyword and yields empty
    // text.
    EXPECT_EQ(AdvancedBlendMode::ToShaderKeyword(static_cast<Advanced>(25)), "");
    AdvancedBlendMode wrapper;
    engine::Material& m = *wrapper.GetMaterial();
    EXPECT_EQ(m.GetShader()->Name(), "DynamicMaterial/AdvancedBlendModes");
    wrapper.SetBlendMode(Advanced::Screen);
    wrapper.SetBlendMode(Advanced::Overlay);
    EXPECT_EQ(m.ShaderKeywords(), std::vector<std::string>{"BLENDMODES_MODE_OVERLAY"});
    // Two writes: Screen is switched on by the first call and off again when Overlay takes its
    // place. Without the second one both keywords would stay on together.
    EXPECT_EQ(m.KeywordWriteCount("BLENDMODES_MODE_SCREEN"), 2);
    const std::uint64_t writes = m.ChangeCount();
    wrapper.SetBlendMode(Advanced::Overlay);
    EXPECT_EQ(m.ChangeCount(), writes);
    wrapper.SetMask(true);
    wrapper.SetKeys(false, false, false, false, false, true);
    // The keywords are listed in the order they were switched on, not by name. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(m.ShaderKeywords(), (std::vector<std::string>{"BLENDMODES_MODE_OVERLAY", "MASK", "ADVANCED"}));
}

TEST_F(MaterialWrappersTest, DesignerNumbersNameTheirModes) {
    // Designer data holds the modes by number, so each number must keep its mode.
    const char* advanced[] = {"DARKEN",   "MULTIPLY",  "COLORBURN",  "LINEARBURN",  "DARKERCOLOR",
                              "LIGHTEN",  "SCREEN",    "COLORDODGE", "LINEARDODGE", "LIGHTERCOLOR",
                              "OVERLAY",  "SOFTLIGHT", "HARDLIGHT",  "VIVIDLIGHT",  "LINEARLIGHT",
                              "PINLIGHT", "HARDMIX",   "DIFFERENCE", "EXCLUSION",   "SUBTRACT",
                              "DIVIDE",   "HUE",       "SATURATION", "COLOR",       "LUMINOSITY"};
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(AdvancedBlendMode::ToShaderKeyword(static_cast<Advanced>(i)),
                  std::string("BLENDMODES_MODE_") + advanced[i]);
    const char* fast[] = {"NoAlpha", "Alpha", "Additive", "Multiply", "Overlay"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(base::runtime::EnumName(static_cast<BlendMode>(i)), fast[i]);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
