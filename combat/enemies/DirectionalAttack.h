#pragma once
// An attack that fires once along each of its directions at the attack event: turned with the unit in
// Local space, as they stand in World space.

#include "combat/enemies/Attack.h"

#include "combat/attack/WeaponDirections.h"

#include "platform/behaviour/SharedOf.h"

namespace quarnis {

class DirectionalAttack : public Attack {
public:
    platform::behaviour::SharedOf<BHWeaponDirections> Directions = BHWeaponDirections::Forward;
    platform::behaviour::SharedOf<Space> DirectionsSpace = Space::Local;

    // The time is not used; each event restarts the stop-attack routine.
    void StartAttack(std::optional<float> time) override;

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("Directions", Directions);
        v("DirectionsSpace", DirectionsSpace);
    }
};

} // namespace quarnis
