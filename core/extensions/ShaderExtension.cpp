#include "core/extensions/ShaderExtension.h"

#include <string_view>

namespace quarnis {

namespace {

constexpr float kHueToRadians = 3.14159f;

void Write(engine::Material& material, float setting, std::string_view keyword, std::string_view property,
           float value) {
    if (setting == 0.0f) {
        material.DisableKeyword(keyword);
        return;
    }
    material.EnableKeyword(keyword);
    material.SetFloat(property, value);
}

} // namespace

void ShaderExtension::UpdateShader(engine::Material& material, const ShaderSettings& settings) {
    Write(material, settings.Hue, "HUE", "_Hue", settings.Hue * kHueToRadians);
    Write(material, settings.BrightnessAdd, "BRIGHTNESS_ADDITIVE", "_BrightnessAdditive", settings.BrightnessAdd);
    const float mult = settings.BrightnessMult;
    Write(material, mult, "BRIGHTNESS_MULTIPLY", "_BrightnessMultiply", 1.0f + (mult > 0.0f ? mult * 5.0f : mult));
    const float saturation = settings.Saturation;
    Write(material, saturation, "SATURATION", "_Saturation", saturation < 0.0f ? -saturation : saturation * -3.0f);
    const float contrast = settings.Contrast;
    Write(material, contrast, "CONTRAST", "_Contrast", 1.0f + (contrast > 0.0f ? contrast * 10.0f : contrast));
}

} // namespace quarnis
