/*
 * Builds the concrete wrappers from two small bases that fix keyword merging to on, and from
 * ColorOperationCore and MaskShiny used directly with it off. The inherited core owns the material
 * and its keywords, so most wrappers add just a constructor that picks the shader. The two
 * NoAlphaAdd classes also remember their blend mode.
 */
#pragma once
// The material wrappers on the colour-operation shaders, plain and with mask and shine. The
// NoAlphaAdditive ones also write the blend factors of their fast blend mode, once per change.

#include "visuals/materials/BlendModeFast.h"
#include "visuals/materials/ColorOperationCore.h"
#include "visuals/materials/MaskShiny.h"

#include <optional>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

// The protected constructor limits this to use as a base; AdvancedBlendMode derives from it.
class ColorOperationMergeAdvancedBasic : public ColorOperationCore {
protected:
    explicit ColorOperationMergeAdvancedBasic(const std::shared_ptr<engine::Shader>& shader)
        : ColorOperationCore(shader, true) {}
};

class MaskShinyMergeAdvancedBasic : public MaskShiny {
protected:
    explicit MaskShinyMergeAdvancedBasic(const std::shared_ptr<engine::Shader>& shader) : MaskShiny(shader, true) {}
};

class NoAlphaAddColorOperation : public ColorOperationCore {
public:
    NoAlphaAddColorOperation();
    void SetBlendMode(BlendModeFast::BlendMode blendMode);

private:
    // Empty until the first SetBlendMode, so a new material gets its factors written whichever
    // mode comes first.
    std::optional<BlendModeFast::BlendMode> m_BlendMode;
};

class MultiplyColorOperation : public ColorOperationCore {
public:
    MultiplyColorOperation();
};

class OverlayColorOperation : public ColorOperationCore {
public:
    OverlayColorOperation();
};

class NoAlphaAddColorOperationShiny : public MaskShiny {
public:
    NoAlphaAddColorOperationShiny();
    void SetBlendMode(BlendModeFast::BlendMode blendMode);

private:
    std::optional<BlendModeFast::BlendMode> m_BlendMode;
};

// Merged, while the plain MultiplyColorOperation keeps separate keywords.
class MultiplyColorOperationShiny : public MaskShinyMergeAdvancedBasic {
public:
    MultiplyColorOperationShiny();
};

class OverlayColorOperationShiny : public MaskShinyMergeAdvancedBasic {
public:
    OverlayColorOperationShiny();
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
