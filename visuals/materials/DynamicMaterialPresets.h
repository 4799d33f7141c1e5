#pragma once
// Value presets of the view's state controls for dynamic materials: each writes its value straight
// into one field, and the material picks the change up through its settings hash in the next frame
// (a disabled one when it is enabled again). Given anything that is not a dynamic material they do
// nothing.

#include "visuals/materials/BlendModeFast.h"
#include "visuals/materials/DynamicMaterial.h"

#include "view/states/AStateValuePresetOf.h"

#include "engine/math/Color.h"

namespace quarnis::PluginsExternal::LumetraTogglePresets {

using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;

// A float field of the dynamic material, named by the member it writes.
template <float DynamicMaterial::*Field>
class DynamicMaterialFloatPreset : public AStateValuePresetOf<DynamicMaterial> {
public:
    float presetState = 0.0f;

    DynamicMaterialFloatPreset() = default;
    explicit DynamicMaterialFloatPreset(float value) : presetState(value) {}

    using AStateValuePresetOf<DynamicMaterial>::ApplyTo;
    void ApplyTo(DynamicMaterial* target) override {
        if (target) target->*Field = presetState;
    }

    template <class V>
    void Fields(V& v) {
        v("presetState", presetState);
    }
};

class DynamicMaterialBrightnessAdditivePreset
    : public DynamicMaterialFloatPreset<&DynamicMaterial::BrightnessAddictive> {
public:
    using DynamicMaterialFloatPreset::DynamicMaterialFloatPreset;
};
class DynamicMaterialBrightnessMultiplyPreset
    : public DynamicMaterialFloatPreset<&DynamicMaterial::BrightnessMultiply> {
public:
    using DynamicMaterialFloatPreset::DynamicMaterialFloatPreset;
};
class DynamicMaterialContrastPreset : public DynamicMaterialFloatPreset<&DynamicMaterial::Contrast> {
public:
    using DynamicMaterialFloatPreset::DynamicMaterialFloatPreset;
};
class DynamicMaterialHuePreset : public DynamicMaterialFloatPreset<&DynamicMaterial::Hue> {
public:
    using DynamicMaterialFloatPreset::DynamicMaterialFloatPreset;
};
class DynamicMaterialSaturationPreset : public DynamicMaterialFloatPreset<&DynamicMaterial::Saturation> {
public:
    using DynamicMaterialFloatPreset::DynamicMaterialFloatPreset;
};

class DynamicMaterialColorPreset : public AStateValuePresetOf<DynamicMaterial, engine::Color> {
public:
    using AStateValuePresetOf<DynamicMaterial, engine::Color>::AStateValuePresetOf;
    using AStateValuePresetOf<DynamicMaterial, engine::Color>::ApplyTo;
    void ApplyTo(DynamicMaterial* target) override {
        if (target) target->Color = _presetState;
    }
};

class DynamicMaterialFastBlendModesPreset : public AStateValuePresetOf<DynamicMaterial, bool> {
public:
    using AStateValuePresetOf<DynamicMaterial, bool>::AStateValuePresetOf;
    using AStateValuePresetOf<DynamicMaterial, bool>::ApplyTo;
    void ApplyTo(DynamicMaterial* target) override {
        if (target) target->FastBlendModes = _presetState;
    }
};

class DynamicMaterialBlendModePreset
    : public AStateValuePresetOf<DynamicMaterial, DynamicMaterial::BlendModeFast::BlendMode> {
public:
    using AStateValuePresetOf<DynamicMaterial, DynamicMaterial::BlendModeFast::BlendMode>::AStateValuePresetOf;
    using AStateValuePresetOf<DynamicMaterial, DynamicMaterial::BlendModeFast::BlendMode>::ApplyTo;
    void ApplyTo(DynamicMaterial* target) override {
        if (target) target->BlendMode = _presetState;
    }
};

} // namespace quarnis::PluginsExternal::LumetraTogglePresets
