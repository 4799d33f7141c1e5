#pragma once
// The base of the hit modifiers: what one contact does before the damage is computed. Modifiers run in
// list order for the same contact. The projectile pipeline calls the projectile form, every other
// holder the attack-description form; the projectile form hands the projectile's attack on.

#include "combat/attack/AProjectile.h"
#include "combat/records/AttackInfo.h"

namespace engine {
class Collider2D;
}

namespace quarnis {

class HitModifier {
public:
    virtual ~HitModifier() = default;

    virtual void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) {
        ModifyHit(collision, projectile.AttackInfo());
    }
    virtual void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
        (void)collision;
        (void)attackInfo;
    }

    template <class V>
    void Fields(V&) {}

protected:
    HitModifier() = default;
};

} // namespace quarnis
