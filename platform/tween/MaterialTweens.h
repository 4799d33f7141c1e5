#pragma once
// Ready-made tweens of a material's colour and float properties, by name or by property id, with the
// material as target. Without a name the colour is the main one ("_Color"). Throw
// std::invalid_argument without a material.

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"

#include <string_view>

namespace engine {
class Material;
}

namespace platform::tween {

struct MaterialTweens {
    static Tween Color(engine::Material* material, engine::Color end, float duration);
    static Tween Color(engine::Material* material, engine::Color end, std::string_view property, float duration);
    static Tween Color(engine::Material* material, engine::Color end, int propertyId, float duration);
    // The alpha of a colour property only.
    static Tween Fade(engine::Material* material, float endAlpha, float duration);
    static Tween Fade(engine::Material* material, float endAlpha, std::string_view property, float duration);
    static Tween Fade(engine::Material* material, float endAlpha, int propertyId, float duration);
    static Tween Float(engine::Material* material, float end, std::string_view property, float duration);
    static Tween Float(engine::Material* material, float end, int propertyId, float duration);
};

} // namespace platform::tween
