#pragma once
// One component that greys, tints, brightens, turns the hue of, adds contrast to or blends whatever
// its object shows (a UI image, raw image or sprite renderer), without an authored material. It works
// only on change: each frame a cheap hash of its settings, the settings pushed to its shader core
// when the hash moved, and the core's material handed to the renderer when it changed or something
// else replaced it. The renderer's own colour is followed too, so a fade by another component shows.

#include "visuals/materials/BlendModeFast.h"
#include "visuals/materials/DynamicShaderCore.h"
#include "visuals/materials/IRendererWrapper.h"

#include "visuals/core/UpdateInEditorCore.h"

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {

class DynamicMaterial : public UpdateInEditorCore {
public:
    using BlendModeFast = Material::Core::MaterialWrappers::BlendModeFast;

    bool FastBlendModes = true;
    BlendModeFast::BlendMode BlendMode = BlendModeFast::BlendMode::Alpha;
    BlendModeFast::_BlendMode _BlendMode = BlendModeFast::_BlendMode::Screen;
    float Saturation = 0.0f;
    engine::Color Color = engine::Color::White();
    float Hue = 0.0f;
    float BrightnessAddictive = 0.0f;
    float BrightnessMultiply = 0.0f;
    float Contrast = 0.0f;
    bool MaskEnabled = false;
    bool ForceTint = false;
    std::string ColorCode;

    // `offset` true writes the animators' offset, false the designer value; the core gets their sum.
    void SetSaturation(float saturation, bool offset);
    void SetHue(float hue, bool offset);
    void SetBrightnessAddictive(float brightnesssAdictive, bool offset);
    void SetBrightnessMultiply(float brightnessMultiply, bool offset);
    void SetContrast(float contrast, bool offset);
    void SetColor(engine::Color color);
    void SetAlpha(float alpha);
    void SetMaskGui(bool mask);
    void SetForceTint(bool forceTint);
    // Not stored: the shine animator switches it every frame it runs.
    void SetShiny(bool shiny);
    void SetBlendMode(BlendModeFast::BlendMode type);
    void SetBlendMode(BlendModeFast::_BlendMode type);
    void SetAllValues();

    // Kills a running colour tween of this component first.
    platform::tween::Tween DoColor(engine::Color color, float duration, float delay);
    platform::tween::Tween DoAlpha(float alpha, float duration, float delay);
    engine::Color GetterColorHelper() const { return Color; }
    void SetGetterColorHelper(engine::Color color) { SetColor(color); }

    // The settings as "On|Alpha|0|FFFFFFFF|0|0|0|0|Off": fast modes, blend mode name, saturation,
    // colour RRGGBBAA, hue, additive and multiplicative brightness, contrast, mask.
    std::string GetColorCode() const;
    // A text that does not read is logged and replaced by the text of the current values.
    void SetColorCode(const std::string& code);
    void ColorCodeValidate();
    // A float sum of the settings that moves when one of them does (not collision-free).
    float GetColorCodeFast() const;

    IRendererWrapper* GetRendererWrapper();
    std::shared_ptr<engine::Material> GetMaterial();

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("FastBlendModes", FastBlendModes);
        v("BlendMode", BlendMode);
        v("_BlendMode", _BlendMode);
        v("Saturation", Saturation);
        v("Color", Color);
        v("Hue", Hue);
        v("BrightnessAddictive", BrightnessAddictive);
        v("BrightnessMultiply", BrightnessMultiply);
        v("Contrast", Contrast);
        v("MaskEnabled", MaskEnabled);
        v("ForceTint", ForceTint);
        v("ColorCode", ColorCode);
    }

protected:
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The kind of renderer wrapper to make, made on the first per-frame step.
    virtual std::unique_ptr<IRendererWrapper> m_RendererWrapperType() const;

private:
    void CheckColorDiff();
    // One pass of reading the text; `recovering` is the pass that reads the current values' text.
    void ApplyColorCode(const std::string& code, bool recovering);
    void Recover(bool recovering);

    std::unique_ptr<Material::Core::DynamicShaderCore> m_DynamicShaderCore;
    std::unique_ptr<IRendererWrapper> m_RendererWrapper;
    bool m_TweenerInProgress = false;
    std::string m_LastColorCode;
    engine::Color m_LastColor = engine::Color::White();
    float m_CheckColorDiftTime = 0.0f;
    float m_CheckImidialtyTime = 0.0f;
    bool m_Enabled = false;
    float m_OffsetSaturation = 0.0f;
    float m_OffsetHue = 0.0f;
    float m_OffsetBrightnessAddictive = 0.0f;
    float m_OffsetBrightnessMultiply = 0.0f;
    float m_OffsetContrast = 0.0f;
    float m_FastHash = std::numeric_limits<float>::max();
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial
