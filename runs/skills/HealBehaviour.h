#pragma once
// Heals the player character by (its health recovery stat + healPercentage) percent of its maximum
// health on every trigger; nothing without a character.

#include "runs/skills/ATriggeredBehaviour.h"

namespace quarnis {

class HealBehaviour : public ATriggeredBehaviour {
public:
    int healPercentage = 0;

    template <class V>
    void Fields(V& v) {
        v("trigger", trigger);
        v("healPercentage", healPercentage);
    }

protected:
    void OnTriggered() override;
};

} // namespace quarnis
