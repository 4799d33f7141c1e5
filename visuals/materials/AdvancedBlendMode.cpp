/*
 * Keeps one mode keyword on the owned material in step with the chosen advanced blend mode.
 * SetBlendMode drops the keyword it remembers, asks ToShaderKeyword for the new one and enables
 * that. The names come from a process-wide table built at the first lookup and emptied by a reset
 * callback, so a view returned by ToShaderKeyword must not be kept across a reset.
 */
#include "visuals/materials/AdvancedBlendMode.h"

#include "visuals/materials/ShaderKeywords.h"
#include "visuals/materials/SharedMaterial.h"

#include "engine/core/Statics.h"

#include <array>
#include <cctype>
#include <memory>
#include <string>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

namespace {

using Keywords = std::array<std::string, BlendModeFast::kAdvancedModeCount>;

// A null pointer means the table is not built yet, which is also the state the reset callback
// returns it to.
std::unique_ptr<Keywords>& CachedShaderKeywords() {
    static std::unique_ptr<Keywords> keywords;
    return keywords;
}

// Process-wide like the presets, so emptied with them when the world is reset.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.Lumetra.AdvancedBlendMode", [] { CachedShaderKeywords().reset(); });
    return true;
}();

const Keywords& ShaderKeywordTable() {
    std::unique_ptr<Keywords>& cached = CachedShaderKeywords();
    if (cached) return *cached;
    cached = std::make_unique<Keywords>();
    for (int i = 0; i < BlendModeFast::kAdvancedModeCount; ++i) {
        std::string keyword(AdvancedBlendMode::modeKeywordPrefix);
        keyword += base::runtime::EnumName(static_cast<BlendModeFast::_BlendMode>(i));
        // ColorBurn becomes BLENDMODES_MODE_COLORBURN. The cast matters because toupper is
        // undefined for negative char values.
        for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        (*cached)[static_cast<std::size_t>(i)] = std::move(keyword);
    }
    return *cached;
}

} // namespace

AdvancedBlendMode::AdvancedBlendMode()
    : ColorOperationMergeAdvancedBasic(SharedMaterial::Instance().ADVANCED_BLENDMODE) {}

std::string_view AdvancedBlendMode::ToShaderKeyword(BlendModeFast::_BlendMode blendMode) {
    const int index = static_cast<int>(blendMode);
    if (index < 0 || index >= BlendModeFast::kAdvancedModeCount) return {};
    return ShaderKeywordTable()[static_cast<std::size_t>(index)];
}

void AdvancedBlendMode::SetBlendMode(BlendModeFast::_BlendMode blendMode) {
    // The optional starts empty, so the first call goes through even for Darken, whose number is
    // 0.
    if (m_BlendMode == blendMode) return;
    // The old keyword must go before m_LastShaderKey is overwritten, since that string is the
    // record of what was enabled.
    if (!m_LastShaderKey.empty()) m_CurrentMaterial->DisableKeyword(m_LastShaderKey);
    m_LastShaderKey = ToShaderKeyword(blendMode);
    if (!m_LastShaderKey.empty()) m_CurrentMaterial->EnableKeyword(m_LastShaderKey);
    m_BlendMode = blendMode;
}

void AdvancedBlendMode::SetMask(bool mask) { Toggle(mask, m_MaskEnabled, ShaderKeywords::KEY_MASK); }

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
