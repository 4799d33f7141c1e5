/*
 * Ties each wrapper to its shader, fetched from SharedMaterial when the wrapper is constructed,
 * and settles whether its keywords are merged. The two wrappers with a fast blend mode share one
 * helper that skips a write when the mode has not changed.
 */
#include "visuals/materials/ColorOperationWrappers.h"

#include "visuals/materials/SharedMaterial.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

namespace {

// An empty held value equals no mode, so the first call writes even NoAlpha. Later calls with the
// same mode leave the material alone.
void WriteBlendMode(engine::Material& material, std::optional<BlendModeFast::BlendMode>& held,
                    BlendModeFast::BlendMode blendMode) {
    if (held == blendMode) return;
    BlendModeFast::SetBlendMode(material, blendMode);
    held = blendMode;
}

} // namespace

// Passing false gives every colour operation its own keyword.
NoAlphaAddColorOperation::NoAlphaAddColorOperation()
    : ColorOperationCore(SharedMaterial::Instance().SHADER_NO_ALPHA_ADD_COLOR_OPERATION, false) {}

void NoAlphaAddColorOperation::SetBlendMode(BlendModeFast::BlendMode blendMode) {
    WriteBlendMode(*m_CurrentMaterial, m_BlendMode, blendMode);
}

MultiplyColorOperation::MultiplyColorOperation()
    : ColorOperationCore(SharedMaterial::Instance().SHADER_MUTIPLY_COLOR_OPERATION, false) {}

OverlayColorOperation::OverlayColorOperation()
    : ColorOperationCore(SharedMaterial::Instance().SHADER_OVERLAY_COLOR_OPERATION, false) {}

NoAlphaAddColorOperationShiny::NoAlphaAddColorOperationShiny()
    : MaskShiny(SharedMaterial::Instance().SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY, false) {}

void NoAlphaAddColorOperationShiny::SetBlendMode(BlendModeFast::BlendMode blendMode) {
    WriteBlendMode(*m_CurrentMaterial, m_BlendMode, blendMode);
}

// No merge flag appears here because the base class fixes it to true, unlike the plain multiply
// wrapper, which passes false.
MultiplyColorOperationShiny::MultiplyColorOperationShiny()
    : MaskShinyMergeAdvancedBasic(SharedMaterial::Instance().SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY) {}

OverlayColorOperationShiny::OverlayColorOperationShiny()
    : MaskShinyMergeAdvancedBasic(SharedMaterial::Instance().SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY) {}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
