#pragma once
// The root of a room variant template, placed inside a layout: where the player character, the enemies
// and the obstacles sit, and the room's wave segments.

#include "runs/levels/EnemySegmentsSetup.h"
#include "runs/levels/SpawnersSetup.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace quarnis {

class LevelVariant : public ParentViewBehaviour {
public:
    engine::Ref<engine::Transform> playerRoot;
    engine::Ref<engine::Transform> enemiesRoot;
    engine::Ref<engine::Transform> obstaclesRoot;
    EnemySegmentsSetup segmentsSetup;

    int SegmentCount() const { return segmentsSetup.SegmentCount(); }

    // One set per wave segment, in segment order, then (segment -1) the spawners of no segment, when
    // there are any. Spawners are found among the variant's descendants, inactive ones included, in
    // hierarchy order.
    std::vector<SpawnersSetup> GetAllSpawners() const;
    // Only the per-segment sets; empty without segments.
    std::vector<SpawnersSetup> GetAllNonPersistantSpawners() const;

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("playerRoot", playerRoot);
        v("enemiesRoot", enemiesRoot);
        v("obstaclesRoot", obstaclesRoot);
        v("segmentsSetup", segmentsSetup);
    }
};

} // namespace quarnis
