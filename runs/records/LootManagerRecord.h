#pragma once
// What the run's pool preparation reads of the loot service: the template of the loot objects. The
// loot service (runs/loot/LootManager) registers itself under this type too.

#include "runs/records/LootVisualRecord.h"

#include "engine/core/Ref.h"

namespace quarnis {

class LootManagerRecord {
public:
    virtual ~LootManagerRecord() = default;

    // May be empty.
    engine::Ref<LootVisualRecord> lootTemplate;
};

} // namespace quarnis
