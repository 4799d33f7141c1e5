#pragma once
// Holds while fewer than `Count` of the room's enemies are alive.

#include "runs/levels/LevelStateRequirement.h"

namespace quarnis {

class EnemyCountRequirement : public LevelStateRequirement {
public:
    int Count = 0;

    LevelRequirementType Type() const override { return LevelRequirementType::EnemyCount; }
    // False without a level mode.
    bool CheckState() const override;

    template <class V>
    void Fields(V& v) {
        LevelStateRequirement::Fields(v);
        v("Count", Count);
    }
};

} // namespace quarnis
