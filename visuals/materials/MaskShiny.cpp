/*
 * Switches the shader's shine and mask parts on and off, each method handing its own stored flag
 * and its own keyword to the inherited Toggle.
 */
#include "visuals/materials/MaskShiny.h"

#include "visuals/materials/ShaderKeywords.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

void MaskShiny::SetShiny(bool shiny) { Toggle(shiny, m_ShinyEnabled, ShaderKeywords::KEY_SHINY); }

void MaskShiny::SetMask(bool mask) { Toggle(mask, m_MaskEnabled, ShaderKeywords::KEY_MASK); }

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
