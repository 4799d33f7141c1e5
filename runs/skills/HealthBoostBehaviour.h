#pragma once
// Raises the player character's maximum and current health by boostPercentage percent of the health
// stat, rounded down, on every trigger; nothing without a character.

#include "runs/skills/ATriggeredBehaviour.h"

namespace quarnis {

class HealthBoostBehaviour : public ATriggeredBehaviour {
public:
    int boostPercentage = 0;

    template <class V>
    void Fields(V& v) {
        v("trigger", trigger);
        v("boostPercentage", boostPercentage);
    }

protected:
    void OnTriggered() override;
};

} // namespace quarnis
