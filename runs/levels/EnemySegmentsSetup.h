#pragma once
// The waves of a wave room variant: the spawners of each wave, in wave order, and the pack of their
// triggers.

#include "runs/levels/EnemySetup.h"
#include "runs/levels/WaveTriggerPack.h"

#include <memory>
#include <vector>

namespace quarnis {

class EnemySegmentsSetup {
public:
    std::vector<quarnis::EnemySetup> enemySetup;
    std::shared_ptr<WaveTriggerPack> waveTriggers;

    const std::vector<quarnis::EnemySetup>& EnemySetup() const { return enemySetup; }
    const std::shared_ptr<WaveTriggerPack>& WaveTriggers() const { return waveTriggers; }
    int SegmentCount() const { return static_cast<int>(enemySetup.size()); }

    // None outside the list.
    const quarnis::EnemySetup* GetSetup(int index) const;
    // Every spawner of the wave shows the warning of its hidden unit.
    void PrepareSetup(int index);
    // Every spawner of the wave releases its hidden unit; each released unit's multiplied stats are
    // brought up to date.
    void ActivateSetup(int index);
    // Drops missing spawners and the waves left without one, then marks every spawner silent and moves
    // it to the end of its parent's children.
    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("enemySetup", enemySetup);
        v("waveTriggers", waveTriggers);
    }
};

} // namespace quarnis
