#pragma once
// What every unit weapon offers the unit that carries it and the earlier subsystems that read units:
// the damage and sound set-up a unit gives its weapons, and the stop that dying asks for. The attacks
// themselves are the combat weapon's (combat/attack/Weapon.h), which derives from this record.

#include "combat/records/AttackInfo.h"
#include "combat/records/SoundData.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <string>
#include <vector>

namespace quarnis {

class WeaponRecord : public engine::ScriptBehaviour {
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

    // The designer fields are the combat weapon's.
    template <class V>
    void Fields(V&) {}

protected:
    WeaponRecord() = default;

    quarnis::AttackInfo attackInfo;
    bool _isAttacking = false;
    std::string _weaponSound;
};

} // namespace quarnis
