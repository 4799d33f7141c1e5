/*
 * Hands its attacks to the BeamWeapon found on the same object and mirrors that beam's state:
 * Attack starts it, Update watches for its end, and StopAttack stops both.
 */
#include "combat/attack/ConnectingBeamWeapon.h"

#include "combat/attack/BeamWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace quarnis {

BeamWeapon* ConnectingBeamWeapon::Beam() const { return _beamWeapon.Get(); }

void ConnectingBeamWeapon::Awake() {
    _beamWeapon = GetSceneObject()->GetComponent<BeamWeapon>();
    Weapon::Awake();
}

void ConnectingBeamWeapon::Attack(engine::Vector3) { Attack(); }

void ConnectingBeamWeapon::Attack() {
    BeamWeapon* beam = _beamWeapon.Get();
    if (beam != nullptr) beam->Attack(target.Get());
    // The state is read back from the beam after the call, because the beam may not have started;
    // without a beam this weapon does not count as attacking.
    SetIsAttacking(beam != nullptr && beam->IsAttacking());
}

// Attacking exactly while its beam does: the beam ends its attacks itself.
void ConnectingBeamWeapon::Update() {
    if (!IsAttacking()) return;
    const BeamWeapon* beam = _beamWeapon.Get();
    if (beam == nullptr || !beam->IsAttacking()) SetIsAttacking(false);
}

void ConnectingBeamWeapon::StopAttack() {
    Weapon::StopAttack();
    if (BeamWeapon* beam = _beamWeapon.Get()) beam->StopAttack();
}

} // namespace quarnis
