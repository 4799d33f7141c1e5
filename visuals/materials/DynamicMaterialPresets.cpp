/*
 * Registers eight presets by name, each with AStateValuePreset as its base instead of the template
 * class it derives from. The template DynamicMaterialFloatPreset has no entry of its own; its five
 * concrete subclasses do.
 */
#include "visuals/materials/DynamicMaterialPresets.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::PluginsExternal::LumetraTogglePresets {

// Writes BlendMode alone; _BlendMode and FastBlendModes keep their values.
ENGINE_REGISTER_TYPE(DynamicMaterialBlendModePreset,
                     "PluginsExternal.LumetraTogglePresets.DynamicMaterialBlendModePreset", "Lumetra",
                     AStateValuePreset);
// Assigns the designer value directly, so an offset set by an animator stays and is still added to
// it.
ENGINE_REGISTER_TYPE(DynamicMaterialBrightnessAdditivePreset,
                     "PluginsExternal.LumetraTogglePresets.DynamicMaterialBrightnessAdditivePreset", "Lumetra",
                     AStateValuePreset);
ENGINE_REGISTER_TYPE(DynamicMaterialBrightnessMultiplyPreset,
                     "PluginsExternal.LumetraTogglePresets.DynamicMaterialBrightnessMultiplyPreset", "Lumetra",
                     AStateValuePreset);
// Replaces the whole colour, alpha included.
ENGINE_REGISTER_TYPE(DynamicMaterialColorPreset, "PluginsExternal.LumetraTogglePresets.DynamicMaterialColorPreset",
                     "Lumetra", AStateValuePreset);
ENGINE_REGISTER_TYPE(DynamicMaterialContrastPreset,
                     "PluginsExternal.LumetraTogglePresets.DynamicMaterialContrastPreset", "Lumetra",
                     AStateValuePreset);
// Changes only which kind of mode is in use; BlendMode and _BlendMode both keep what they held.
ENGINE_REGISTER_TYPE(DynamicMaterialFastBlendModesPreset,
                     "PluginsExternal.LumetraTogglePresets.DynamicMaterialFastBlendModesPreset", "Lumetra",
                     AStateValuePreset);
ENGINE_REGISTER_TYPE(DynamicMaterialHuePreset, "PluginsExternal.LumetraTogglePresets.DynamicMaterialHuePreset",
                     "Lumetra", AStateValuePreset);
ENGINE_REGISTER_TYPE(DynamicMaterialSaturationPreset,
                     "PluginsExternal.LumetraTogglePresets.DynamicMaterialSaturationPreset", "Lumetra",
                     AStateValuePreset);

} // namespace quarnis::PluginsExternal::LumetraTogglePresets
