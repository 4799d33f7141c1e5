#pragma once
// The triggers of a wave room, one per wave in wave order; shared by every room that uses the asset.

#include "runs/records/ATrigger.h"

#include "meta/records/WaveTriggerItem.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

class WaveTriggerPack : public engine::Asset {
public:
    std::vector<WaveTriggerItem> triggers;

    int WaveCount() const { return static_cast<int>(triggers.size()); }
    // None outside the pack.
    ATrigger* GetTrigger(int wave) const {
        if (wave < 0 || wave >= WaveCount()) return nullptr;
        return triggers[static_cast<std::size_t>(wave)].Trigger.get();
    }

    template <class V>
    void Fields(V& v) {
        v("triggers", triggers);
    }
};

} // namespace quarnis
