#pragma once
// The spawners that make up one wave of a wave room.

#include "runs/levels/ASpawner.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

struct EnemySetup {
    std::vector<engine::Ref<ASpawner>> spawners;

    template <class V>
    void Fields(V& v) {
        v("spawners", spawners);
    }
};

} // namespace quarnis
