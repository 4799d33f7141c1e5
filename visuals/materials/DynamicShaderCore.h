#pragma once
// The state behind one dynamic material: the colour operations, flags and blend mode, whether any of
// them changed since the last redraw, the cheapest material that shows the combination (a shared
// preset when at most a tint is asked for, else one of seven wrappers made on first need and kept)
// and the properties written to it, each only when its value moved or the material changed.

#include "visuals/materials/AdvancedBlendMode.h"
#include "visuals/materials/BlendModeFast.h"
#include "visuals/materials/ColorOperationWrappers.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

class DynamicShaderCore {
public:
    using BlendMode = MaterialWrappers::BlendModeFast::BlendMode;
    using AdvancedMode = MaterialWrappers::BlendModeFast::_BlendMode;

    static constexpr std::string_view SATURATION = "_Saturation";
    static constexpr std::string_view CONTRAST = "_Contrast";
    static constexpr std::string_view HUE = "_Hue";
    static constexpr std::string_view BRIGHTNESS_ADDITIVE = "_BrightnessAdditive";
    static constexpr std::string_view BRIGHTNESS_MULTIPLY = "_BrightnessMultiply";
    static constexpr std::string_view COLOR = "_Color";

    DynamicShaderCore();

    void SetSaturation(float value);
    void SetHue(float value);
    void SetContrast(float value);
    void SetBrightnessAdd(float value);
    void SetBrightnessMultiply(float value);
    void SetMask(bool mask);
    void SetForceTint(bool forceTint);
    void SetShiny(bool shiny);
    // Colours are compared by their hash values.
    void SetColor(engine::Color color);
    void SetBlendMode(BlendMode blendMode);
    void SetBlendMode(AdvancedMode blendMode);

    // Does the pending redraw; true when it switched to another material.
    bool Redraw();
    const std::shared_ptr<engine::Material>& GetMaterial() const { return m_CurrentMaterial; }

private:
    static std::size_t ColorHash(engine::Color color);
    const std::shared_ptr<engine::Material>& ColorOperation(BlendMode blendMode, bool tint, bool add, bool mul,
                                                            bool sat, bool con, bool hue);
    const std::shared_ptr<engine::Material>& MaskShinyMaterial(BlendMode blendMode, bool tint, bool add, bool mul,
                                                               bool sat, bool con, bool hue);
    void WriteFloat(int id, float value, float& last, bool changed);

    bool m_Redraw = false;
    std::shared_ptr<engine::Material> m_CurrentMaterial;
    bool m_Shiny = false;
    bool m_Mask = false;
    bool m_ForceTint = false;
    float m_Saturation = 0.0f;
    float m_Hue = 0.0f;
    float m_Contrast = 0.0f;
    float m_BrightnessAdd = 0.0f;
    float m_BrightnessMultiply = 0.0f;
    engine::Color m_Color = engine::Color::White();
    bool m_FastBlendMode = true;
    AdvancedMode m_BlendModeAdvanced = AdvancedMode::LinearDodge;
    BlendMode m_BlendModeFast = BlendMode::Alpha;

    std::unique_ptr<MaterialWrappers::NoAlphaAddColorOperation> m_NoAlphaAddColorOperation;
    std::unique_ptr<MaterialWrappers::OverlayColorOperation> m_OverlayColorOperation;
    std::unique_ptr<MaterialWrappers::MultiplyColorOperation> m_MultiplyColorOperationMultiply;
    std::unique_ptr<MaterialWrappers::NoAlphaAddColorOperationShiny> m_NoAlphaAddColorOperationShiny;
    std::unique_ptr<MaterialWrappers::OverlayColorOperationShiny> m_OverlayColorOperationShiny;
    std::unique_ptr<MaterialWrappers::MultiplyColorOperationShiny> m_MultiplyColorOperationShinyMultiply;
    std::unique_ptr<MaterialWrappers::AdvancedBlendMode> m_PhotoshopBlendMode;

    float m_SaturationLastValue = 0.0f;
    float m_ContrastLastValue = 0.0f;
    float m_HueLastValue = 0.0f;
    float m_BrightnessAddLastValue = 0.0f;
    float m_BrightnessMultiplyLastValue = 0.0f;
    engine::Color m_ColorLastValue{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
