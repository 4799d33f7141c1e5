#pragma once
// A ranged weapon that fires one projectile along each of its directions in the same frame: turned
// with the attack root in Local space, as they stand in World space.

#include "combat/attack/RangedWeapon.h"
#include "combat/attack/WeaponDirections.h"

namespace quarnis {

class DirectionalRangedWeapon : public RangedWeapon {
public:
    using RangedWeapon::Attack;
    void Attack(engine::Vector3 target) override;

    WeaponDirections directions = WeaponDirections::Forward;
    Space directionsSpace = Space::Local;

    template <class V>
    void Fields(V& v) {
        RangedWeapon::Fields(v);
        v("directions", directions);
        v("directionsSpace", directionsSpace);
    }

private:
    engine::Routine Volley(engine::Vector3 origin, engine::Ref<engine::SceneObject> tmpl);
};

} // namespace quarnis
