#pragma once
// The base of a unit's weapons. Here: the damage and sound set-up a unit gives its weapons, and the
// stop that dying asks for; the attacks themselves come with the weapons.

#include "combat/attack/AttackInfo.h"
#include "combat/units/SoundData.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace quarnis {

class Weapon : public engine::ScriptBehaviour {
public:
    virtual quarnis::AttackInfo& AttackInfo() { return attackInfo; }
    bool IsAttacking() const { return _isAttacking; }
    // The sound group played on each attack; empty stands for the default shot sound.
    const std::string& WeaponSound() const { return _weaponSound; }

    // The damage the owner computed for this weapon; the sound goes back to the default.
    virtual void SetupWeapon(float damage) {
        AttackInfo().SetBaseDamage(damage);
        _weaponSound.clear();
    }
    // The first weapon entry named after this weapon's object gives its sound; else the default.
    void SetSoundData(const std::vector<SoundData>* data) {
        _weaponSound.clear();
        if (data == nullptr) return;
        for (const SoundData& entry : *data) {
            if (entry.Type == SoundType::Weapon && entry.Name == GetSceneObject()->Name()) {
                _weaponSound = entry.Sound;
                return;
            }
        }
    }
    virtual void StopAttack() { _isAttacking = false; }
    // An attack at a point; the weapons themselves say what it does.
    virtual void Attack(engine::Vector3 target) { _target = target; }
    engine::Vector3 Target() const { return _target; }

    // The designer fields come with the weapons.
    template <class V>
    void Fields(V&) {}

protected:
    Weapon() = default;

    quarnis::AttackInfo attackInfo;
    bool _isAttacking = false;
    std::string _weaponSound;
    engine::Vector3 _target;
};

} // namespace quarnis
