/*
 * Mirrors six colour-operation flags into the keywords of one owned material. SetKeys handles the
 * advanced and the basic group separately, each as a single merged keyword or as three of its own,
 * and passes every change through Toggle. The remembered flags start false, so the code relies on
 * a new material having these keywords off.
 */
#include "visuals/materials/ColorOperationCore.h"

#include "visuals/materials/ShaderKeywords.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

ColorOperationCore::ColorOperationCore(const std::shared_ptr<engine::Shader>& shader, bool merged)
    : m_MergeBasicOperations(merged), m_MergeAdvancedOperations(merged),
      m_CurrentMaterial(engine::Material::Create(shader)) {}

// Each remembered flag must stay paired with one keyword. A keyword switched on the material by
// other means goes unnoticed here until the flag next changes.
void ColorOperationCore::Toggle(bool value, bool& remembered, std::string_view keyword) {
    if (value == remembered) return;
    m_CurrentMaterial->SetKeyword(keyword, value);
    remembered = value;
}

void ColorOperationCore::SetKeys(bool tintEnabled, bool brightnessAddEnabled, bool brightnessMultiplyEnabled,
                                 bool saturationEnabled, bool contrastEnabled, bool hueEnabled) {
    if (m_MergeAdvancedOperations) {
        // The merged flag is an OR: turning hue on while contrast is already on changes nothing,
        // and the keyword goes off once all three are off.
        Toggle(saturationEnabled || contrastEnabled || hueEnabled, m_AdvancedOperation, ShaderKeywords::KEY_ADVANCED);
    } else {
        Toggle(saturationEnabled, m_SaturationEnabled, ShaderKeywords::KEY_SATURATION);
        Toggle(contrastEnabled, m_ContrastEnabled, ShaderKeywords::KEY_CONTRAST);
        Toggle(hueEnabled, m_HueEnabled, ShaderKeywords::KEY_HUE);
    }
    if (m_MergeBasicOperations) {
        Toggle(tintEnabled || brightnessAddEnabled || brightnessMultiplyEnabled, m_BasicOperation,
               ShaderKeywords::KEY_BASIC);
    } else {
        Toggle(tintEnabled, m_TintEnabled, ShaderKeywords::KEY_TINT);
        Toggle(brightnessAddEnabled, m_BrightnessAddEnabled, ShaderKeywords::KEY_BRIGHTNESS_ADDITIVE);
        Toggle(brightnessMultiplyEnabled, m_BrightnessMultiplyEnabled, ShaderKeywords::KEY_BRIGHTNESS_MULTIPLY);
    }
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
