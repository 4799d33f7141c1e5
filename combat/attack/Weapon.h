#pragma once
// The base of every unit weapon: it turns a request to attack a point into projectiles, an area, a
// beam or a spell. Brains, attack actions, traps and the player character's controller drive weapons
// only through these operations. The weapon belongs to the unit found in its parents (or the one set),
// and when that unit prepares to die every routine and tween of the weapon stops.

#include "combat/records/WeaponRecord.h"
#include "combat/units/UnitEnums.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>

namespace engine {
class Transform;
}

namespace quarnis {

class Unit;

class Weapon : public WeaponRecord {
public:
    Unit* Owner() const;
    virtual bool CanAttack() const { return true; }
    // The override when set, else the weapon's own transform.
    engine::Transform* AttackRoot() const;
    engine::Vector3 AttackRootPosition() const;
    // The attack root in the space of the owner's avatar with its local height set to 0, back in world
    // space: where shots leave the floor. Without an avatar, the attack root itself.
    engine::Vector3 AttackRootFloorPosition() const;
    // The attack root's local height in the avatar's space (0 without an avatar).
    float CurrentAttackRootHeightOffset() const;
    UnitAttackAnimation AttackAnimation() const { return attackAnimation; }
    // The last point attacked.
    engine::Vector3 Target() const { return _target; }
    bool ShakeCamera() const { return shakeCamera; }
    const std::shared_ptr<engine::CameraShakePreset>& CameraShakePreset() const { return cameraShakePreset; }
    // The sound group an attack plays: the one set from the unit's sound data, else the default shot sound.
    std::string PlayedSound() const;

    void OverrideAttackRoot(engine::Transform* root);

    // Virtual slots, in order after the record's.
    virtual void Attack(engine::Vector3 target);
    virtual void Attack(engine::Transform* target);
    virtual void Attack();
    // A null target attacks nothing.
    virtual void Attack(engine::Transform* target, engine::Vector3 offset);
    void StopAttack() override;
    virtual void PrepareAttack() {}
    virtual void OnUnitDied();

    // Designer fields.
    engine::Ref<engine::Transform> attackRootOverride;
    bool shakeCamera = false;
    std::shared_ptr<engine::CameraShakePreset> cameraShakePreset;
    UnitAttackAnimation attackAnimation = UnitAttackAnimation::Default;
    engine::Ref<Unit> ownerUnit;

    template <class V>
    void Fields(V& v) {
        WeaponRecord::Fields(v);
        v("attackRootOverride", attackRootOverride);
        v("shakeCamera", shakeCamera);
        v("cameraShakePreset", cameraShakePreset);
        v("attackAnimation", attackAnimation);
        v("ownerUnit", ownerUnit);
        v("attackInfo", attackInfo);
    }

protected:
    Weapon() = default;

    // The creation step: the owner and its death.
    void Awake() override;
    void OnDestroy() override;

    void SetIsAttacking(bool attacking) { _isAttacking = attacking; }
    void SetTarget(engine::Vector3 target) { _target = target; }
    // Plays the attack's sound once at full volume.
    void PlayWeaponSound() const;

    engine::RoutineHandle _attackCtr;

private:
    void CallOnUnitDied() { OnUnitDied(); }

    engine::Vector3 _target;
    engine::Ref<Unit> _listenedOwner;
};

} // namespace quarnis
