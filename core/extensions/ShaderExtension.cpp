/*
 * Turns each colour setting into a keyword switch plus a mapped float on the material. The five
 * adjustments are independent and go through the same helper, which gets the raw setting to decide
 * on and the mapped value to store.
 */
#include "core/extensions/ShaderExtension.h"

#include "core/extensions/ColorOperationMapping.h"

#include <string_view>

namespace quarnis {

namespace {

void Write(engine::Material& material, float setting, std::string_view keyword, std::string_view property,
           float value) {
    // The raw setting decides, not the mapped value, which may differ from zero here. The
    // comparison is exact, so even a tiny non-zero setting enables the keyword.
    if (setting == 0.0f) {
        material.DisableKeyword(keyword);
        return;
    }
    material.EnableKeyword(keyword);
    material.SetFloat(property, value);
}

} // namespace

void ShaderExtension::UpdateShader(engine::Material& material, const ShaderSettings& settings) {
    Write(material, settings.Hue, "HUE", "_Hue", ColorOperationMapping::Hue(settings.Hue));
    Write(material, settings.BrightnessAdd, "BRIGHTNESS_ADDITIVE", "_BrightnessAdditive",
          ColorOperationMapping::BrightnessAdditive(settings.BrightnessAdd));
    const float mult = settings.BrightnessMult;
    Write(material, mult, "BRIGHTNESS_MULTIPLY", "_BrightnessMultiply",
          ColorOperationMapping::BrightnessMultiply(mult));
    const float saturation = settings.Saturation;
    Write(material, saturation, "SATURATION", "_Saturation", ColorOperationMapping::Saturation(saturation));
    const float contrast = settings.Contrast;
    Write(material, contrast, "CONTRAST", "_Contrast", ColorOperationMapping::Contrast(contrast));
}

} // namespace quarnis
