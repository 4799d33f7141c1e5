#pragma once
// A weapon that casts spells: a spell object from the enemy projectile pool appears at the target,
// runs its warning and damaging effects, and goes back to the pool when it is done.

#include "combat/attack/Weapon.h"
#include "combat/records/SpellWeaponRecord.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace quarnis {

class SpellWeapon : public Weapon, public SpellWeaponRecord {
public:
    // The tilt every spell is cast with.
    static constexpr float SpellTilt = 30.0f;

    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;
    // Plays the cast effect unless it is playing already.
    void SpawnCastEffect();

    engine::Ref<engine::SceneObject> castEffect;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        SpellWeaponRecord::Fields(v);
        v("castEffect", castEffect);
    }

protected:
    void Awake() override;

private:
    engine::Routine Cast(engine::Vector3 target, engine::Quaternion rotation);

    engine::Ref<engine::ParticleSystem> _castPS;
};

} // namespace quarnis
