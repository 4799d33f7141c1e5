#pragma once
// The loot service; here, the template of the loot objects.

#include "runs/records/LootVisual.h"

#include "core/services/AService.h"

#include "engine/core/Ref.h"

namespace quarnis {

class LootManager : public AService<LootManager> {
public:
    // May be empty.
    engine::Ref<LootVisual> lootTemplate;

    template <class V>
    void Fields(V& v) {
        v("lootTemplate", lootTemplate);
    }
};

} // namespace quarnis
