/*
 * Holds what weapons share: finding the owner, locating the attack root, playing the sound and
 * cleaning up. The other Attack overloads work out a point and end in the virtual Attack(Vector3),
 * so a derived weapon that overrides that one receives them too. StopAttack ends the routine held
 * in _attackCtr, while the owner's death stops all routines and tweens of the weapon.
 */
#include "combat/attack/Weapon.h"

#include "combat/units/Unit.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

namespace {
// The avatar's local axis along which a unit's height is drawn.
constexpr int HeightAxis = 1;
} // namespace

Unit* Weapon::Owner() const { return ownerUnit.Get(); }

void Weapon::Awake() {
    // An owner set beforehand wins over the search in the parents.
    if (!ownerUnit) ownerUnit = GetSceneObject()->GetComponentInParent<Unit>(true);
    if (Unit* owner = ownerUnit.Get()) {
        owner->UnitPreparedToDie.AddListener(base::signals::Signal<>::Callback::Bind(this, &Weapon::CallOnUnitDied));
        // Kept apart from ownerUnit, so that OnDestroy unsubscribes from the unit listened to even
        // if the owner has changed since.
        _listenedOwner = owner;
    }
}

void Weapon::OnDestroy() {
    if (Unit* owner = _listenedOwner.Get())
        owner->UnitPreparedToDie.RemoveListener(base::signals::Signal<>::Callback::Bind(this, &Weapon::CallOnUnitDied));
    _listenedOwner = {};
}

engine::Transform* Weapon::AttackRoot() const {
    if (engine::Transform* root = attackRootOverride.Get()) return root;
    return GetTransform();
}

engine::Vector3 Weapon::AttackRootPosition() const { return AttackRoot()->Position(); }

engine::Vector3 Weapon::AttackRootFloorPosition() const {
    const Unit* owner = Owner();
    const engine::Transform* avatar = owner != nullptr ? owner->AvatarTr() : nullptr;
    if (avatar == nullptr) return AttackRootPosition();
    engine::Vector3 local = avatar->InverseTransformPoint(AttackRootPosition());
    // An attack root at local (0.5, 1.2, 0) becomes (0.5, 0, 0), the point below it along the
    // avatar's own height axis, even when the avatar is tilted.
    local[HeightAxis] = 0.0f;
    return avatar->TransformPoint(local);
}

float Weapon::CurrentAttackRootHeightOffset() const {
    const Unit* owner = Owner();
    const engine::Transform* avatar = owner != nullptr ? owner->AvatarTr() : nullptr;
    if (avatar == nullptr) return 0.0f;
    // Measured in the avatar's units, so its scale counts: 1 world unit up reads as 0.5 under a
    // scale of 2.
    return avatar->InverseTransformPoint(AttackRootPosition())[HeightAxis];
}

std::string Weapon::PlayedSound() const {
    if (!WeaponSound().empty()) return WeaponSound();
    const SoundModel* model = SoundModel::Instance();
    return model != nullptr ? model->ShootWhoosh : std::string();
}

void Weapon::OverrideAttackRoot(engine::Transform* root) { attackRootOverride = root; }

void Weapon::Attack(engine::Vector3 target) {
    // Overrides call this base version first, so Target() already holds the new point when they
    // start their own work.
    _target = target;
    PlayWeaponSound();
}

void Weapon::PlayWeaponSound() const {
    const std::string sound = PlayedSound();
    if (!sound.empty()) engine::SoundMiddleware::PlaySoundOnce(sound, 1.0f);
}

void Weapon::Attack(engine::Transform* target) { Attack(target, engine::Vector3()); }

void Weapon::Attack() {
    const engine::Transform* own = GetTransform();
    // Aims one unit ahead of the weapon itself, not of the attack root.
    Attack(own->Position() + own->Forward());
}

void Weapon::Attack(engine::Transform* target, engine::Vector3 offset) {
    if (target == nullptr) return;
    Attack(target->Position() + offset);
}

void Weapon::StopAttack() {
    if (_attackCtr) StopRoutine(_attackCtr);
    _attackCtr = {};
    WeaponRecord::StopAttack();
}

void Weapon::OnUnitDied() {
    // This also ends routines whose handle was not kept; _attackCtr is then cleared so that a
    // later Attack or StopAttack does not try to stop a finished one.
    StopAllRoutines();
    _attackCtr = {};
    platform::tween::Tweens::Kill(this);
}

} // namespace quarnis
