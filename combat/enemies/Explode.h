#pragma once
// An attack that blows the unit up: at the attack event the unit can no longer be targeted and hides
// its bar, and when the action prepares to stop the unit explodes (its whole health, no number, no
// death animation).

#include "combat/enemies/Attack.h"

namespace quarnis {

class Explode : public Attack {
public:
    void StartAttack(std::optional<float> time) override;
    void PrepareStopPerforming() override;

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
    }
};

} // namespace quarnis
