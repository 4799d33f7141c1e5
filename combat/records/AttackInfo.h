#pragma once
// What a weapon or projectile carries into a hit. Plain data that designers edit inside weapon
// templates; copying gives an independent record (each projectile or spell hit gets its own).

#include "combat/records/AttackStyle.h"

namespace quarnis {

class AttackInfo {
public:
    AttackInfo() = default;
    AttackInfo(const AttackInfo& other) = default;
    AttackInfo& operator=(const AttackInfo& other) = default;

    float BaseDamage() const { return baseDamage; }
    void SetBaseDamage(float value) { baseDamage = value; }
    float AdditiveDamage() const { return _AdditiveDamage; }
    void SetAdditiveDamage(float value) { _AdditiveDamage = value; }
    float DamageMultiplier() const { return _DamageMultiplier; }
    void SetDamageMultiplier(float value) { _DamageMultiplier = value; }
    bool PerformKnockback() const { return performKnockback; }
    void SetPerformKnockback(bool value) { performKnockback = value; }
    quarnis::AttackStyle AttackStyle() const { return attackStyle; }
    void SetAttackStyle(quarnis::AttackStyle value) { attackStyle = value; }

    float TotalDamage() const { return (baseDamage + _AdditiveDamage) * _DamageMultiplier; }

    template <class V>
    void Fields(V& v) {
        v("baseDamage", baseDamage);
        v("performKnockback", performKnockback);
        v("attackStyle", attackStyle);
        v("AdditiveDamage", _AdditiveDamage);
        v("DamageMultiplier", _DamageMultiplier);
    }

private:
    float baseDamage = 0.0f;
    bool performKnockback = true;
    quarnis::AttackStyle attackStyle = quarnis::AttackStyle::Unknown;
    // Stored under the property names (the members take a leading underscore beside their accessors).
    float _AdditiveDamage = 0.0f;
    float _DamageMultiplier = 1.0f;
};

} // namespace quarnis
