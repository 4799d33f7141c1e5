#pragma once
// Holds while the room's enemies' health, in percent of their maximum, lies in [min, max].

#include "runs/levels/LevelStateRequirement.h"

#include "engine/math/Vector2.h"

namespace quarnis {

class TotalEnemyHealthRequirement : public LevelStateRequirement {
public:
    // (min, max) in percent.
    engine::Vector2 TotalHealth{0.0f, 100.0f};

    LevelRequirementType Type() const override { return LevelRequirementType::TotalEnemyHealth; }
    // False without a level mode or with no maximum health.
    bool CheckState() const override;

    template <class V>
    void Fields(V& v) {
        LevelStateRequirement::Fields(v);
        v("TotalHealth", TotalHealth);
    }
};

} // namespace quarnis
