/*
 * Keeps one set of preset materials and shaders for everything that draws with them. The first
 * call to Instance builds the object, and its constructor looks up the shaders and loads the
 * materials in one go, so that call carries the whole loading cost. After that the three Get
 * methods just map a blend mode to a stored preset. A world reset destroys the set, and the next
 * Instance call builds a new one.
 */
#include "visuals/materials/SharedMaterial.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <exception>
#include <string>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

namespace {

// Being local to the function, the holder is created on first use, so it does not depend on the
// order in which other files' statics are set up.
std::unique_ptr<SharedMaterial>& Current() {
    static std::unique_ptr<SharedMaterial> instance;
    return instance;
}

// The presets are reloaded after a world reset, as a fresh process would load them.
[[maybe_unused]] const bool s_statics = [] {
    // References obtained from Instance or the Get methods point into the object destroyed here,
    // so they must not be kept across a reset.
    engine::Statics::Register("quarnis.Lumetra.SharedMaterial", [] { Current().reset(); });
    return true;
}();

// A read error costs one preset and not the whole set: the constructor carries on with null in
// that place.
SharedMaterial::MaterialPtr LoadMaterial(const std::string& path) {
    // A file that is there but does not read is reported by its error (which names it); a missing
    // one stays silent.
    try {
        return engine::Resources::Load<engine::Material>(path);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return nullptr;
    }
}

// Empty when the engine knows no such shader (it warns about it itself).
SharedMaterial::ShaderPtr FindShader(const char* name) {
    SharedMaterial::ShaderPtr shader = engine::Shader::Find(name);
    return shader && !shader->IsFallback() ? shader : nullptr;
}

} // namespace

SharedMaterial& SharedMaterial::Instance() {
    std::unique_ptr<SharedMaterial>& current = Current();
    if (!current) current.reset(new SharedMaterial());
    return *current;
}

SharedMaterial::SharedMaterial() {
    MATERIAL_DEFAULT_SPRITE = engine::Material::Create(FindShader("Sprites/Default"));
    ADVANCED_BLENDMODE = FindShader("DynamicMaterial/AdvancedBlendModes");
    SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY =
        FindShader("DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive");
    SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY = FindShader("DynamicMaterial/ColorOperation/MaskShiny/Multiply");
    SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY = FindShader("DynamicMaterial/ColorOperation/MaskShiny/Overlay");
    SHADER_NO_ALPHA_ADD_COLOR_OPERATION = FindShader("DynamicMaterial/ColorOperation/NoAlphaAdditive");
    SHADER_MUTIPLY_COLOR_OPERATION = FindShader("DynamicMaterial/ColorOperation/Multiply");
    SHADER_OVERLAY_COLOR_OPERATION = FindShader("DynamicMaterial/ColorOperation/Overlay");
    FILL = LoadMaterial("Materials/Default/Fill");
    NO_ALPHA = LoadMaterial("Materials/Default/NoAlpha");
    ALPHA = LoadMaterial("Materials/Default/Alpha");
    ADDITIVE = LoadMaterial("Materials/Default/Additive");
    MULTIPLY = LoadMaterial("Materials/Default/Multiply");
    OVERLAY = LoadMaterial("Materials/Default/Overlay");
    NO_ALPHA_TINT = LoadMaterial("Materials/Tint/NoAlphaTint");
    ALPHA_TINT = LoadMaterial("Materials/Tint/AlphaTint");
    ADDITIVE_TINT = LoadMaterial("Materials/Tint/AdditiveTint");
    MULTIPLY_TINT = LoadMaterial("Materials/Tint/MultiplyTint");
    OVERLAY_TINT = LoadMaterial("Materials/Tint/OverlayTint");
    NO_ALPHA_TINT_MASK = LoadMaterial("Materials/Tint/Mask/NoAlphaMask");
    ALPHA_TINT_MASK = LoadMaterial("Materials/Tint/Mask/AlphaMask");
    ADDITIVE_TINT_MASK = LoadMaterial("Materials/Tint/Mask/AdditiveMask");
    MULTIPLY_TINT_MASK = LoadMaterial("Materials/Tint/Mask/MultiplyMask");
    OVERLAY_TINT_MASK = LoadMaterial("Materials/Tint/Mask/OverlayMask");
}

// Modes without a case of their own get the ALPHA preset. This covers the mode only: if the chosen
// preset failed to load, the result is null and not ALPHA.
const SharedMaterial::MaterialPtr& SharedMaterial::GetFast(BlendMode blendMode) const {
    switch (blendMode) {
    case BlendMode::NoAlpha: return NO_ALPHA;
    case BlendMode::Additive: return ADDITIVE;
    case BlendMode::Multiply: return MULTIPLY;
    case BlendMode::Overlay: return OVERLAY;
    default: return ALPHA;
    }
}

// Same mapping over the tint presets: Multiply gives MULTIPLY_TINT, loaded from
// "Materials/Tint/MultiplyTint".
const SharedMaterial::MaterialPtr& SharedMaterial::GetTint(BlendMode blendMode) const {
    switch (blendMode) {
    case BlendMode::NoAlpha: return NO_ALPHA_TINT;
    case BlendMode::Additive: return ADDITIVE_TINT;
    case BlendMode::Multiply: return MULTIPLY_TINT;
    case BlendMode::Overlay: return OVERLAY_TINT;
    default: return ALPHA_TINT;
    }
}

// The masked variants follow the same pattern, so a blend mode given its own preset needs a case
// in each of the three switches, or it is drawn as plain alpha.
const SharedMaterial::MaterialPtr& SharedMaterial::GetMaskTint(BlendMode blendMode) const {
    switch (blendMode) {
    case BlendMode::NoAlpha: return NO_ALPHA_TINT_MASK;
    case BlendMode::Additive: return ADDITIVE_TINT_MASK;
    case BlendMode::Multiply: return MULTIPLY_TINT_MASK;
    case BlendMode::Overlay: return OVERLAY_TINT_MASK;
    default: return ALPHA_TINT_MASK;
    }
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
