#pragma once
// A growth preset with one entry per rarity; a rarity without an entry gives 0, which is how the data
// keeps an effect off at that rarity. Remote configuration can replace the entries; a remote list
// without entries is refused with a warning and the designer's entries stay.

#include "equipment/items/FloatItemGrowthPreset.h"
#include "equipment/items/ItemSimpleGrowthPresetItem.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include <vector>

namespace quarnis {

class SimpleFloatItemGrowthPreset : public FloatItemGrowthPreset, public IRemoteConfigUpdatable {
public:
    std::vector<ItemSimpleGrowthPresetItem> rarityPresets;
    RemoteConfigValueUpdater rarityPresetsRemoteDefinition;

    // The first entry of the rarity, in list order; 0 without one.
    float GetValue(const ItemRarityDefinition* rarity, int grade, int level) const override;
    void OnRemoteUpdate() override;
    // Takes the entries unless there are none (then a warning); false when refused.
    bool TryReplacePresets(const std::vector<ItemSimpleGrowthPresetItem>& entries);

    template <class V>
    void Fields(V& v) {
        v("rarityPresets", rarityPresets);
        v("rarityPresetsRemoteDefinition", rarityPresetsRemoteDefinition);
    }
};

} // namespace quarnis
