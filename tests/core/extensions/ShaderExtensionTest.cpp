/*
 * Checks how ShaderExtension::UpdateShader turns a ShaderSettings into keywords and float
 * properties on a material. A table of single settings covers the mapping of each value, and a
 * second test applies two settings objects in turn to one material, so its results depend on the
 * order of those calls.
 */
#include "core/extensions/ShaderExtension.h"

#include "tests/engine/EngineTest.h"

#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShaderExtensionTest : public engine::test::EngineTest {
protected:
    std::shared_ptr<engine::Material> material = engine::Material::Create(nullptr);
};

TEST_F(ShaderExtensionTest, EachNonZeroSettingTurnsItsKeywordOnAndWritesItsValue) {
    const struct {
        // A pointer to member lets a row choose which field the loop sets, while the other fields
        // keep their defaults.
        float ShaderSettings::*setting;
        float value;
        const char* keyword;
        const char* property;
        // The stored number can differ from the setting. A negative multiplier or contrast gives 1
        // + value (-0.4 becomes 0.6), but a positive one rises faster: 0.2 becomes 2.0, not 1.2.
        float written;
    } cases[] = {
        {&ShaderSettings::Hue, 0.5f, "HUE", "_Hue", 1.570795f},
        {&ShaderSettings::BrightnessAdd, -0.3f, "BRIGHTNESS_ADDITIVE", "_BrightnessAdditive", -0.3f},
        {&ShaderSettings::BrightnessMult, 0.2f, "BRIGHTNESS_MULTIPLY", "_BrightnessMultiply", 2.0f},
        {&ShaderSettings::BrightnessMult, -0.4f, "BRIGHTNESS_MULTIPLY", "_BrightnessMultiply", 0.6f},
        {&ShaderSettings::Saturation, 0.5f, "SATURATION", "_Saturation", -1.5f},
        {&ShaderSettings::Saturation, -0.25f, "SATURATION", "_Saturation", 0.25f},
        {&ShaderSettings::Contrast, 0.1f, "CONTRAST", "_Contrast", 2.0f},
        {&ShaderSettings::Contrast, -0.5f, "CONTRAST", "_Contrast", 0.5f},
    };
    for (const auto& c : cases) {
        // A new material for each row, or keywords from earlier rows would break the size check
        // below.
        material = engine::Material::Create(nullptr);
        ShaderSettings settings;
        settings.*c.setting = c.value;
        ShaderExtension::UpdateShader(*material, settings);
        const std::string what = std::string(c.property) + " from " + std::to_string(c.value);
        EXPECT_TRUE(material->IsKeywordEnabled(c.keyword)) << what;
        EXPECT_NEAR(material->GetFloat(c.property), c.written, 1e-5f) << what;
        EXPECT_EQ(material->ShaderKeywords().size(), 1u) << what << ": only its own keyword";
    }
}

TEST_F(ShaderExtensionTest, AZeroSettingTurnsItsKeywordOffAndKeepsTheProperty) {
    ShaderExtension::UpdateShader(*material, ShaderSettings{0.5f, 0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(material->ShaderKeywords(), (std::vector<std::string>{"HUE", "BRIGHTNESS_ADDITIVE", "BRIGHTNESS_MULTIPLY",
                                                                    "SATURATION", "CONTRAST"}));
    ShaderExtension::UpdateShader(*material, ShaderSettings{});
    EXPECT_TRUE(material->ShaderKeywords().empty());
    EXPECT_NEAR(material->GetFloat("_Hue"), 1.570795f, 1e-5f);
    // Still one write after two updates: the zero setting dropped the keyword without resetting
    // the property.
    EXPECT_EQ(material->PropertyWriteCount("_Hue"), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
