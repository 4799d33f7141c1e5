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
    // The answer may come after the remote fetch, when the preset may be gone. A key the remote
    // configuration does not hold is the usual case: the designer's entries stay, unsaid.
    std::weak_ptr<SimpleFloatItemGrowthPreset> weak =
        std::static_pointer_cast<SimpleFloatItemGrowthPreset>(shared_from_this());
    rarityPresetsRemoteDefinition.UpdateValue<std::vector<ItemSimpleGrowthPresetItem>>(
        [weak](const std::vector<ItemSimpleGrowthPresetItem>& entries, RemoteUpdateResolveResult result) {
            std::shared_ptr<SimpleFloatItemGrowthPreset> self = weak.lock();
            if (self && result == RemoteUpdateResolveResult::Success) self->TryReplacePresets(entries);
        },
        TypeAllowList(), false);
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
