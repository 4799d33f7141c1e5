#pragma once
// A ranged weapon that fires a ring volley: every projectile leaves the attack root's floor position
// turned toward its own random point of the ring between the two radii, all in one frame.

#include "combat/attack/RangedWeapon.h"

namespace quarnis {

class AreaRangedWeapon : public RangedWeapon {
public:
    using RangedWeapon::Attack;
    void Attack(engine::Vector3 target) override;

    int projectileCount = 0;
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;

    template <class V>
    void Fields(V& v) {
        RangedWeapon::Fields(v);
        v("projectileCount", projectileCount);
        v("innerRadius", innerRadius);
        v("outerRadius", outerRadius);
    }

private:
    engine::Routine Volley(engine::Vector3 origin, engine::Ref<engine::SceneObject> tmpl);
};

} // namespace quarnis
