#pragma once
// The wave segments of a wave room variant: per wave, the spawners that make it up, in wave order.
// Here the part the room loading reads; the wave manager's preparation and release of the waves,
// the trigger pack and the clean-up come with the waves.

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class ASpawner;

struct EnemySetup {
    std::vector<engine::Ref<ASpawner>> spawners;

    template <class V>
    void Fields(V& v) {
        v("spawners", spawners);
    }
};

struct EnemySegmentsSetup {
    std::vector<quarnis::EnemySetup> enemySetup;

    const std::vector<quarnis::EnemySetup>& EnemySetup() const { return enemySetup; }
    int SegmentCount() const { return static_cast<int>(enemySetup.size()); }

    template <class V>
    void Fields(V& v) {
        v("enemySetup", enemySetup);
    }
};

} // namespace quarnis
