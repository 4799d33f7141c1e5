#include "visuals/materials/AdvancedBlendMode.h"

#include "visuals/materials/ShaderKeywords.h"
#include "visuals/materials/SharedMaterial.h"

#include <array>
#include <cctype>
#include <string>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

namespace {

// The names depend only on the enumeration, so the table outlives world resets.
const std::array<std::string, BlendModeFast::kAdvancedModeCount>& CachedShaderKeywords() {
    static const std::array<std::string, BlendModeFast::kAdvancedModeCount> keywords = [] {
        std::array<std::string, BlendModeFast::kAdvancedModeCount> made;
        for (int i = 0; i < BlendModeFast::kAdvancedModeCount; ++i) {
            std::string keyword(AdvancedBlendMode::modeKeywordPrefix);
            keyword += base::runtime::EnumName(static_cast<BlendModeFast::_BlendMode>(i));
            for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            made[static_cast<std::size_t>(i)] = std::move(keyword);
        }
        return made;
    }();
    return keywords;
}

} // namespace

AdvancedBlendMode::AdvancedBlendMode()
    : ColorOperationMergeAdvancedBasic(SharedMaterial::Instance().ADVANCED_BLENDMODE) {}

std::string_view AdvancedBlendMode::ToShaderKeyword(BlendModeFast::_BlendMode blendMode) {
    const int index = static_cast<int>(blendMode);
    if (index < 0 || index >= BlendModeFast::kAdvancedModeCount) return {};
    return CachedShaderKeywords()[static_cast<std::size_t>(index)];
}

void AdvancedBlendMode::SetBlendMode(BlendModeFast::_BlendMode blendMode) {
    if (m_BlendMode == blendMode) return;
    if (!m_LastShaderKey.empty()) m_CurrentMaterial->DisableKeyword(m_LastShaderKey);
    m_LastShaderKey = ToShaderKeyword(blendMode);
    if (!m_LastShaderKey.empty()) m_CurrentMaterial->EnableKeyword(m_LastShaderKey);
    m_BlendMode = blendMode;
}

void AdvancedBlendMode::SetMask(bool mask) { Toggle(mask, m_MaskEnabled, ShaderKeywords::KEY_MASK); }

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
