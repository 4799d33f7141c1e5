#pragma once
// Writes colour adjustments into a material: each non-zero setting turns its keyword on and sets its
// property, a zero one turns the keyword off and leaves the property as it was. The one writer of the
// UI modes and the world skins.

#include "core/extensions/ShaderSettings.h"

#include "engine/render/Material.h"

namespace quarnis {

struct ShaderExtension {
    static void UpdateShader(engine::Material& material, const ShaderSettings& settings);
};

} // namespace quarnis
