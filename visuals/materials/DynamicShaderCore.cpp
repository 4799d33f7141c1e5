/*
 * Collects setting changes and turns them into one material with up-to-date properties. The
 * setters only store a value and raise a shared flag, so many changes between two Redraw calls
 * cost a single pass. Redraw reduces the settings to on/off flags, picks a shared preset or a
 * wrapper's material from them, then writes the mapped values to it. Setters therefore have to run
 * before Redraw, and GetMaterial shows their effect only after it.
 */
#include "visuals/materials/DynamicShaderCore.h"

#include "visuals/materials/SharedMaterial.h"

#include "core/extensions/ColorOperationMapping.h"

#include "engine/render/Shader.h"

#include <functional>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

using namespace MaterialWrappers;

namespace {

struct PropertyIds {
    int saturation = engine::Shader::PropertyToID(DynamicShaderCore::SATURATION);
    int contrast = engine::Shader::PropertyToID(DynamicShaderCore::CONTRAST);
    int hue = engine::Shader::PropertyToID(DynamicShaderCore::HUE);
    int add = engine::Shader::PropertyToID(DynamicShaderCore::BRIGHTNESS_ADDITIVE);
    int multiply = engine::Shader::PropertyToID(DynamicShaderCore::BRIGHTNESS_MULTIPLY);
    int color = engine::Shader::PropertyToID(DynamicShaderCore::COLOR);
};

// Ids stay for the life of the process, so they are looked up once.
const PropertyIds& Ids() {
    // Built on the first call, which comes from Redraw, so no shader lookup runs during static
    // initialisation.
    static const PropertyIds ids;
    return ids;
}

// Makes the wrapper on first need. Nothing here resets the pointer afterwards, so the returned
// reference lasts as long as the core.
template <class T>
T& Ensure(std::unique_ptr<T>& wrapper) {
    if (!wrapper) wrapper = std::make_unique<T>();
    return *wrapper;
}

// Raises the flag on a real change and never lowers it, so a later setter with an unchanged value
// cannot cancel a redraw that is already pending.
template <class T>
void Store(T& field, T value, bool& redraw) {
    if (field == value) return;
    field = value;
    redraw = true;
}

} // namespace

std::size_t DynamicShaderCore::ColorHash(engine::Color color) { return std::hash<engine::Color>{}(color); }

// Starts on the shared Alpha preset with no redraw pending: GetMaterial can be used at once, and
// Redraw returns false until a setter changes something.
DynamicShaderCore::DynamicShaderCore() : m_CurrentMaterial(SharedMaterial::Instance().ALPHA) {}

void DynamicShaderCore::SetSaturation(float value) { Store(m_Saturation, value, m_Redraw); }
void DynamicShaderCore::SetHue(float value) { Store(m_Hue, value, m_Redraw); }
void DynamicShaderCore::SetContrast(float value) { Store(m_Contrast, value, m_Redraw); }
void DynamicShaderCore::SetBrightnessAdd(float value) { Store(m_BrightnessAdd, value, m_Redraw); }
void DynamicShaderCore::SetBrightnessMultiply(float value) { Store(m_BrightnessMultiply, value, m_Redraw); }
void DynamicShaderCore::SetMask(bool mask) { Store(m_Mask, mask, m_Redraw); }
void DynamicShaderCore::SetForceTint(bool forceTint) { Store(m_ForceTint, forceTint, m_Redraw); }
void DynamicShaderCore::SetShiny(bool shiny) { Store(m_Shiny, shiny, m_Redraw); }

void DynamicShaderCore::SetColor(engine::Color color) {
    if (ColorHash(color) == ColorHash(m_Color)) return;
    m_Color = color;
    m_Redraw = true;
}

// The two overloads also switch between fast and advanced modes. The flag is part of the test
// because the stored mode alone is not enough: with an advanced mode active and m_BlendModeFast
// still Alpha, asking for Alpha must switch back.
void DynamicShaderCore::SetBlendMode(BlendMode blendMode) {
    if (m_FastBlendMode && m_BlendModeFast == blendMode) return;
    m_FastBlendMode = true;
    m_BlendModeFast = blendMode;
    m_Redraw = true;
}

void DynamicShaderCore::SetBlendMode(AdvancedMode blendMode) {
    if (!m_FastBlendMode && m_BlendModeAdvanced == blendMode) return;
    m_FastBlendMode = false;
    m_BlendModeAdvanced = blendMode;
    m_Redraw = true;
}

// Alpha, NoAlpha and Additive share one wrapper, which is told the mode on each call; Multiply and
// Overlay have their own. The mode and keys must be set before GetMaterial, since a kept wrapper
// still carries those of its previous use.
const std::shared_ptr<engine::Material>& DynamicShaderCore::ColorOperation(BlendMode blendMode, bool tint, bool add,
                                                                           bool mul, bool sat, bool con, bool hue) {
    ColorOperationCore* wrapper = nullptr;
    switch (blendMode) {
    case BlendMode::Multiply: wrapper = &Ensure(m_MultiplyColorOperationMultiply); break;
    case BlendMode::Overlay: wrapper = &Ensure(m_OverlayColorOperation); break;
    case BlendMode::NoAlpha:
    case BlendMode::Additive: Ensure(m_NoAlphaAddColorOperation).SetBlendMode(blendMode); break;
    // A number outside the enumeration draws as Alpha, as its presets do.
    default: Ensure(m_NoAlphaAddColorOperation).SetBlendMode(BlendMode::Alpha); break;
    }
    // Still null means one of the three sharing modes was chosen, and the switch has already made
    // that wrapper.
    if (!wrapper) wrapper = m_NoAlphaAddColorOperation.get();
    wrapper->SetKeys(tint, add, mul, sat, con, hue);
    return wrapper->GetMaterial();
}

// Chooses its wrapper as ColorOperation does, from a separate set that also takes the shine and
// mask flags.
const std::shared_ptr<engine::Material>& DynamicShaderCore::MaskShinyMaterial(BlendMode blendMode, bool tint, bool add,
                                                                              bool mul, bool sat, bool con, bool hue) {
    MaskShiny* wrapper = nullptr;
    switch (blendMode) {
    case BlendMode::Multiply: wrapper = &Ensure(m_MultiplyColorOperationShinyMultiply); break;
    case BlendMode::Overlay: wrapper = &Ensure(m_OverlayColorOperationShiny); break;
    case BlendMode::NoAlpha:
    case BlendMode::Additive: Ensure(m_NoAlphaAddColorOperationShiny).SetBlendMode(blendMode); break;
    default: Ensure(m_NoAlphaAddColorOperationShiny).SetBlendMode(BlendMode::Alpha); break;
    }
    if (!wrapper) wrapper = m_NoAlphaAddColorOperationShiny.get();
    wrapper->SetShiny(m_Shiny);
    wrapper->SetMask(m_Mask);
    wrapper->SetKeys(tint, add, mul, sat, con, hue);
    return wrapper->GetMaterial();
}

// After a material switch the value is written even if equal, because `last` then describes what
// the previous material received. Needs a current material, which Redraw checks first.
void DynamicShaderCore::WriteFloat(int id, float value, float& last, bool changed) {
    if (!changed && value == last) return;
    m_CurrentMaterial->SetFloat(id, value);
    last = value;
}

// Returns false also when it only wrote new values into the same material, since the renderer
// already holds that one.
bool DynamicShaderCore::Redraw() {
    if (!m_Redraw) return false;
    static const std::size_t DEFAULT_COLOR_HASH = ColorHash(engine::Color::White());
    const bool tint = m_ForceTint || ColorHash(m_Color) != DEFAULT_COLOR_HASH;
    // An operation counts as on when its raw setting is not exactly 0; the mapping to shader
    // values comes later. Saturation 0.2 with a white colour and no forced tint gives sat and
    // others true, tint and tintOnly false, so an unmasked fast mode ends in ColorOperation.
    const bool add = m_BrightnessAdd != 0.0f;
    const bool mul = m_BrightnessMultiply != 0.0f;
    const bool sat = m_Saturation != 0.0f;
    const bool con = m_Contrast != 0.0f;
    const bool hue = m_Hue != 0.0f;
    const bool others = add || mul || sat || con || hue;
    const bool tintOnly = tint && !others;
    const bool anyOperation = tint || others;

    const SharedMaterial& shared = SharedMaterial::Instance();
    // Points at a shared_ptr owned by the preset store or by a wrapper, so the choice is compared
    // before anything is copied.
    const std::shared_ptr<engine::Material>* chosen = nullptr;
    if (m_FastBlendMode) {
        // Shine is tested first and takes this branch even with every operation off.
        if (m_Shiny || (m_Mask && anyOperation && !tintOnly)) {
            // Shine, or a mask with more than a tint: the mask-and-shine material.
            chosen = &MaskShinyMaterial(m_BlendModeFast, tint, add, mul, sat, con, hue);
        } else if (m_Mask) {
            // Reached with a tint or with no operation at all, so a mask over a plain white colour
            // lands here too.
            chosen = &shared.GetMaskTint(m_BlendModeFast);
        } else if (tintOnly) {
            chosen = &shared.GetTint(m_BlendModeFast);
        } else if (!anyOperation) {
            chosen = &shared.GetFast(m_BlendModeFast);
        } else {
            chosen = &ColorOperation(m_BlendModeFast, tint, add, mul, sat, con, hue);
        }
    } else {
        // One wrapper serves all advanced modes and all key combinations. m_Shiny is not read on
        // this path.
        AdvancedBlendMode& advanced = Ensure(m_PhotoshopBlendMode);
        advanced.SetBlendMode(m_BlendModeAdvanced);
        advanced.SetKeys(tint, add, mul, sat, con, hue);
        advanced.SetMask(m_Mask);
        chosen = &advanced.GetMaterial();
    }
    // Compares material identity, not contents: new keys that leave the wrapper with the same
    // material do not count as a switch.
    const bool changed = *chosen != m_CurrentMaterial;
    if (changed) m_CurrentMaterial = *chosen;

    // The values go to whatever material is current, a shared preset too: presets are chosen only
    // when nothing but the tint is on, so they receive the neutral values.
    if (m_CurrentMaterial) {
        const PropertyIds& ids = Ids();
        WriteFloat(ids.saturation, ColorOperationMapping::Saturation(m_Saturation), m_SaturationLastValue, changed);
        WriteFloat(ids.contrast, ColorOperationMapping::Contrast(m_Contrast), m_ContrastLastValue, changed);
        WriteFloat(ids.hue, ColorOperationMapping::Hue(m_Hue), m_HueLastValue, changed);
        WriteFloat(ids.add, ColorOperationMapping::BrightnessAdditive(m_BrightnessAdd), m_BrightnessAddLastValue,
                   changed);
        WriteFloat(ids.multiply, ColorOperationMapping::BrightnessMultiply(m_BrightnessMultiply),
                   m_BrightnessMultiplyLastValue, changed);
        // m_ColorLastValue starts as transparent black, so a white colour is still written on the
        // first redraw even if the starting material is kept.
        if (changed || !(m_Color == m_ColorLastValue)) {
            m_CurrentMaterial->SetColor(ids.color, m_Color);
            m_ColorLastValue = m_Color;
        }
    }
    m_Redraw = false;
    return changed;
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
