#pragma once
// Holds while the player character's health, in percent of its maximum, lies in [min, max].

#include "runs/levels/LevelStateRequirement.h"

#include "engine/math/Vector2.h"

namespace quarnis {

class PlayersHealthRequirement : public LevelStateRequirement {
public:
    // (min, max) in percent.
    engine::Vector2 Health{0.0f, 100.0f};

    LevelRequirementType Type() const override { return LevelRequirementType::PlayersHealth; }
    // False without a player character or with no maximum health.
    bool CheckState() const override;

    template <class V>
    void Fields(V& v) {
        LevelStateRequirement::Fields(v);
        v("Health", Health);
    }
};

} // namespace quarnis
