/*
 * Gives the shader switches one shared spelling as compile-time constants, from which wrappers
 * such as MaskShiny pick the keyword to toggle.
 */
#pragma once
// The keywords of the dynamic-material shaders: the contract with the shader files.

#include <string_view>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

// The views point at string literals, so they stay valid for the whole run and need no set-up
// before use. Changing a text here needs the same change in the shaders.
struct ShaderKeywords {
    static constexpr std::string_view KEY_BASIC = "BASIC";
    static constexpr std::string_view KEY_ADVANCED = "ADVANCED";
    static constexpr std::string_view KEY_MASK = "MASK";
    static constexpr std::string_view KEY_SHINY = "SHINY";
    static constexpr std::string_view KEY_HUE = "HUE";
    static constexpr std::string_view KEY_SATURATION = "SATURATION";
    static constexpr std::string_view KEY_CONTRAST = "CONTRAST";
    static constexpr std::string_view KEY_TINT = "TINT";
    static constexpr std::string_view KEY_BRIGHTNESS_MULTIPLY = "BRIGHTNESS_MULTIPLY";
    static constexpr std::string_view KEY_BRIGHTNESS_ADDITIVE = "BRIGHTNESS_ADDITIVE";
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
