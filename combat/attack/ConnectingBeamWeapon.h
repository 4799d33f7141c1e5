#pragma once
// A beam that always joins its object to one fixed partner: whatever point it is asked to attack,
// the beam weapon on the same object attacks the designer's target. It is attacking while its beam is.

#include "combat/attack/Weapon.h"

#include "engine/core/Ref.h"

namespace quarnis {

class BeamWeapon;

class ConnectingBeamWeapon : public Weapon {
public:
    using Weapon::Attack;
    // The point is ignored.
    void Attack(engine::Vector3 target) override;
    void Attack() override;
    void StopAttack() override;

    BeamWeapon* Beam() const;

    engine::Ref<engine::Transform> target;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("target", target);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<BeamWeapon> _beamWeapon;
};

} // namespace quarnis
