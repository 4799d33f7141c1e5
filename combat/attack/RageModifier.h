#pragma once
// The lower the player character's health, the harder its projectiles hit: the missing share of its
// health times the base damage is added. Nothing without a player character.

#include "combat/attack/HitModifier.h"

#include <string>

namespace quarnis {

class RageModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) override;

    std::string infoMessage = "Rage does not have any properties";

    template <class V>
    void Fields(V& v) {
        v("infoMessage", infoMessage);
    }
};

} // namespace quarnis
