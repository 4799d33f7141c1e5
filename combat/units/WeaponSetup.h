#pragma once
// The damage of one weapon of a unit kind, by the name of the weapon's scene object.

#include <string>
#include <utility>

namespace quarnis {

struct WeaponSetup {
    std::string Weapon;
    float Damage = 0.0f;

    WeaponSetup() = default;
    WeaponSetup(std::string weapon, float damage) : Weapon(std::move(weapon)), Damage(damage) {}

    template <class V>
    void Fields(V& v) {
        v("Weapon", Weapon);
        v("Damage", Damage);
    }
};

} // namespace quarnis
