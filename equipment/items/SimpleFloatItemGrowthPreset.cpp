#include "equipment/items/SimpleFloatItemGrowthPreset.h"

#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"

namespace quarnis {

float SimpleFloatItemGrowthPreset::GetValue(const ItemRarityDefinition* rarity, int grade, int level) const {
    for (const ItemSimpleGrowthPresetItem& entry : rarityPresets)
        if (entry.rarity.get() == rarity) return entry.CalculateValue(level, grade);
    return 0.0f;
}

void SimpleFloatItemGrowthPreset::OnRemoteUpdate() {
    rarityPresetsRemoteDefinition.UpdateValue<std::vector<ItemSimpleGrowthPresetItem>>(
        [this](const std::vector<ItemSimpleGrowthPresetItem>& entries, RemoteUpdateResolveResult result) {
            if (result == RemoteUpdateResolveResult::Success) TryReplacePresets(entries);
        },
        TypeAllowList(), true);
}

bool SimpleFloatItemGrowthPreset::TryReplacePresets(const std::vector<ItemSimpleGrowthPresetItem>& entries) {
    if (entries.empty()) {
        engine::Log::Warning("[SimpleFloatItemGrowthPreset] The remote growth list of '" + Name() +
                                 "' has no entries; the designer's entries stay",
                             this);
        return false;
    }
    rarityPresets = entries;
    return true;
}

} // namespace quarnis
