#pragma once
// The loot service; here, the template of the loot objects and the run service's calls.

#include "runs/records/LootVisual.h"

#include "core/services/AService.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace quarnis {

class LootManager : public AService<LootManager> {
public:
    // May be empty.
    engine::Ref<LootVisual> lootTemplate;

    // The run service's calls, counted until the loot service's run work comes: the experience
    // scale of a classic run, the run's room rewards and the forgetting of a room's loot.
    int expScalingInitializations = 0;
    int dropInitializations = 0;
    int lootListClearings = 0;
    void InitializeExpScaling() { ++expScalingInitializations; }
    void InitializeDrops() { ++dropInitializations; }
    void ClearLootLists() { ++lootListClearings; }
    // The completion routine's calls: whether the room has drops to gather, and their gathering flight.
    bool HasCurrentRoomAnyDrop() const { return false; }
    engine::Routine GainLoot() { co_return; }

    template <class V>
    void Fields(V& v) {
        v("lootTemplate", lootTemplate);
    }
};

} // namespace quarnis
