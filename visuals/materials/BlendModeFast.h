#pragma once
// The dynamic materials' blend modes: the fast ones served by preset materials and blend factors, and
// the 25 advanced ones drawn by the advanced blend-mode shader. Both are stored by number.

#include "base/runtime/EnumReflection.h"

#include <string_view>

namespace engine {
class Material;
}

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

struct BlendModeFast {
    enum class BlendMode : int { NoAlpha = 0, Alpha = 1, Additive = 2, Multiply = 3, Overlay = 4 };
    enum class _BlendMode : int {
        Darken = 0,
        Multiply = 1,
        ColorBurn = 2,
        LinearBurn = 3,
        DarkerColor = 4,
        Lighten = 5,
        Screen = 6,
        ColorDodge = 7,
        LinearDodge = 8,
        LighterColor = 9,
        Overlay = 10,
        SoftLight = 11,
        HardLight = 12,
        VividLight = 13,
        LinearLight = 14,
        PinLight = 15,
        HardMix = 16,
        Difference = 17,
        Exclusion = 18,
        Subtract = 19,
        Divide = 20,
        Hue = 21,
        Saturation = 22,
        Color = 23,
        Luminosity = 24
    };
    static constexpr int kAdvancedModeCount = 25;

    // Integer material properties holding the source and destination blend factors.
    static constexpr std::string_view MySrcMode = "MySrcMode";
    static constexpr std::string_view MyDstMode = "MyDstMode";

    // Writes the blend factors of NoAlpha, Alpha, Additive and Multiply; any other mode is logged as an
    // error and leaves the material as it was.
    static void SetBlendMode(engine::Material& material, BlendMode blendMode);
};

PLATFORM_REFLECT_ENUM(BlendModeFast::BlendMode, NoAlpha, Alpha, Additive, Multiply, Overlay);
PLATFORM_REFLECT_ENUM(BlendModeFast::_BlendMode, Darken, Multiply, ColorBurn, LinearBurn, DarkerColor, Lighten, Screen,
                      ColorDodge, LinearDodge, LighterColor, Overlay, SoftLight, HardLight, VividLight, LinearLight,
                      PinLight, HardMix, Difference, Exclusion, Subtract, Divide, Hue, Saturation, Color, Luminosity);

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
