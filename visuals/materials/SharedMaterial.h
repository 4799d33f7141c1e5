#pragma once
// The process-wide presets and shaders of the dynamic materials, loaded on first use and kept until
// the world is reset. A missing material resource or shader leaves its field empty; whatever is given
// an empty preset, or made from an empty shader, draws with the engine's fallback.

#include "visuals/materials/BlendModeFast.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

class SharedMaterial {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;
    using ShaderPtr = std::shared_ptr<engine::Shader>;
    using BlendMode = MaterialWrappers::BlendModeFast::BlendMode;

    static SharedMaterial& Instance();

    // The presets of a fast blend mode; Alpha's for any value outside the enumeration.
    const MaterialPtr& GetFast(BlendMode blendMode) const;
    const MaterialPtr& GetTint(BlendMode blendMode) const;
    const MaterialPtr& GetMaskTint(BlendMode blendMode) const;

    MaterialPtr FILL;
    MaterialPtr NO_ALPHA;
    MaterialPtr ALPHA;
    MaterialPtr ADDITIVE;
    MaterialPtr MULTIPLY;
    MaterialPtr OVERLAY;
    MaterialPtr NO_ALPHA_TINT;
    MaterialPtr ALPHA_TINT;
    MaterialPtr ADDITIVE_TINT;
    MaterialPtr MULTIPLY_TINT;
    MaterialPtr OVERLAY_TINT;
    MaterialPtr NO_ALPHA_TINT_MASK;
    MaterialPtr ALPHA_TINT_MASK;
    MaterialPtr ADDITIVE_TINT_MASK;
    MaterialPtr MULTIPLY_TINT_MASK;
    MaterialPtr OVERLAY_TINT_MASK;
    ShaderPtr SHADER_NO_ALPHA_ADD_COLOR_OPERATION;
    ShaderPtr SHADER_MUTIPLY_COLOR_OPERATION;
    ShaderPtr SHADER_OVERLAY_COLOR_OPERATION;
    ShaderPtr SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY;
    ShaderPtr SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY;
    ShaderPtr SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY;
    ShaderPtr ADVANCED_BLENDMODE;
    MaterialPtr MATERIAL_DEFAULT_SPRITE;

private:
    SharedMaterial();
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
