#pragma once
// What everything that deals damage reaches a damageable unit through.

#include "combat/units/EffectType.h"

#include "combat/attack/DamageInfo.h"
#include "combat/attack/DefenseInfo.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace quarnis {

class EffectsController;

class IDamageble {
public:
    virtual ~IDamageble() = default;

    // True when this hit killed the unit. The target may change the record (a boss clears its knockback).
    virtual bool TakeDamage(DamageInfo& damageInfo) = 0;
    // True when at full health afterwards.
    virtual bool HealPercentage(float percentage) = 0;
    virtual bool Heal(int hp) = 0;
    virtual void BoostHP(int hp) = 0;
    virtual void LowerHP(int hp) = 0;
    virtual void InstantKill() = 0;
    virtual void Explode() = 0;
    virtual void ActivateProtection() = 0;
    virtual void SlowDown(float movingSpeedReduction, float duration) = 0;
    virtual void ApplyEffectAsTotal(EffectType type, float damage, float duration) = 0;
    virtual void ApplyEffectPerTick(EffectType type, float damage, float duration) = 0;
    virtual void ApplyRangeEffect(EffectType type, float damage, float duration, float radius) = 0;
    virtual void Stun(float duration) = 0;
    virtual quarnis::DefenseInfo DefenseInfo() const = 0;
    virtual engine::Transform* transform() const = 0;
    virtual engine::SceneObject* sceneObject() const = 0;
    virtual quarnis::EffectsController* EffectsController() const = 0;
    virtual bool IsBurning() const = 0;
    virtual bool IsFreezing() const = 0;
    virtual bool IsPoisoned() const = 0;
    virtual bool IsElectrified() const = 0;
    virtual bool IsSlowedDown() const = 0;
    virtual bool IsStunned() const = 0;

protected:
    IDamageble() = default;
};

} // namespace quarnis
