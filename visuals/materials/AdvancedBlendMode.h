#pragma once
// The material wrapper of the advanced blend-mode shader: merged operation keywords, "MASK", and one
// mode keyword "BLENDMODES_MODE_<NAME>" at a time.

#include "visuals/materials/BlendModeFast.h"
#include "visuals/materials/ColorOperationWrappers.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

class AdvancedBlendMode : public ColorOperationMergeAdvancedBasic {
public:
    static constexpr std::string_view modeKeywordPrefix = "BLENDMODES_MODE_";

    AdvancedBlendMode();

    void SetBlendMode(BlendModeFast::_BlendMode blendMode);
    void SetMask(bool mask);
    // The mode's keyword, built once per process; empty for a number outside the enumeration.
    static std::string_view ToShaderKeyword(BlendModeFast::_BlendMode blendMode);

private:
    // Its own copy: the keyword table is rebuilt after a world reset.
    std::string m_LastShaderKey;
    std::optional<BlendModeFast::_BlendMode> m_BlendMode;
    bool m_MaskEnabled = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
