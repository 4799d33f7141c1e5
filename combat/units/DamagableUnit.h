#pragma once
// A unit that can be hurt: health and its bar, an optional protective shield with its own bar,
// floating damage numbers, heals, status effects through its effects controller, and the dying
// sequence that ends with UnitDied. Current health may go below 0; it never goes above the maximum.

#include "combat/units/EffectsController.h"
#include "combat/units/HealthBar.h"
#include "combat/units/IDamageble.h"
#include "combat/units/ManaBar.h"
#include "combat/units/ShieldController.h"
#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
}

namespace quarnis {

class DamagableUnit : public Unit, public IDamageble {
public:
    // Virtual slots added after Unit's, in order.
    virtual engine::Vector3 DamageNumberPosition() const;
    virtual void ChangeMovementMultiplier(float multiplier) = 0;
    virtual float CurrentHealth() const { return _currentHealth; }
    virtual void SetCurrentHealth(float value);
    virtual float MaxHealth() const { return _maxHealth; }
    virtual void SetMaxHealth(float value);
    void Stun(float duration) override = 0;
    quarnis::DefenseInfo DefenseInfo() const override = 0;
    bool IsStunned() const override { return false; }
    virtual void UpdateHealthBar();
    virtual void SetupHealth() { SetCurrentHealth(_maxHealth); }
    // Heals percentage / 100 of the maximum, truncated towards zero.
    bool HealPercentage(float percentage) override;
    bool Heal(int hp) override;
    // The maximum never drops below 1; current health follows the whole change.
    void BoostHP(int hp) override;
    // Never kills: current health stays at 1 or more.
    void LowerHP(int hp) override;
    bool TakeDamage(DamageInfo& damageInfo) override;
    void ActivateProtection() override;
    // Hides the health and mana bars that are shown, or shows again those it hid (a bar hidden for
    // another reason stays hidden).
    void SetBarsActive(bool active);
    // Only on a unit at exactly full health.
    void InstantKill() override;
    virtual void DieImmediately();
    virtual void PrepareDie();
    virtual engine::Routine AnimateDead();
    virtual void Die();

    // Unit's slots.
    void SetReady(bool ready) override;
    void PrepareExplode() override;
    // Dies at once without a number or the death animation; the death gives no life steal.
    void Explode() override;

    // The rest of the damageable interface, forwarded to the effects controller.
    void SlowDown(float movingSpeedReduction, float duration) override;
    void ApplyEffectAsTotal(EffectType type, float damage, float duration) override;
    void ApplyEffectPerTick(EffectType type, float damage, float duration) override;
    void ApplyRangeEffect(EffectType type, float damage, float duration, float radius) override;
    engine::Transform* transform() const override { return GetTransform(); }
    engine::SceneObject* sceneObject() const override { return GetSceneObject(); }
    quarnis::EffectsController* EffectsController() const override { return effectsController.Get(); }
    bool IsBurning() const override { return EffectActive(EffectType::Fire); }
    bool IsFreezing() const override { return EffectActive(EffectType::Ice); }
    bool IsPoisoned() const override { return EffectActive(EffectType::Poison); }
    bool IsElectrified() const override { return EffectActive(EffectType::Lightning); }
    bool IsSlowedDown() const override;

    bool IsDead() const { return _isDead; }
    bool IsUnitAlive() const { return !_isDead; }
    bool ExcludeFromLifeSteal() const { return excludeFromLifeSteal; }
    engine::Transform* LootFlyOutRoot() const;

    engine::Ref<quarnis::HealthBar> healthBar;
    engine::Ref<quarnis::ManaBar> manaBar;
    float startingDurabilityOfProtectorComponent = 0.0f;
    engine::Ref<ShieldController> protectorComponent;
    engine::Ref<engine::Transform> lootFlyOutRoot;
    bool hideDeadBodyAfterAnim = true;
    bool excludeFromLifeSteal = false;

    template <class V>
    void Fields(V& v) {
        Unit::Fields(v);
        v("healthBar", healthBar);
        v("manaBar", manaBar);
        v("_maxHealth", _maxHealth);
        v("protectorComponent", protectorComponent);
        v("lootFlyOutRoot", lootFlyOutRoot);
        v("hideDeadBodyAfterAnim", hideDeadBodyAfterAnim);
        v("excludeFromLifeSteal", excludeFromLifeSteal);
    }

protected:
    void Awake() override;
    void OnDisable() override;

    // Shows the number at DamageNumberPosition through the message service, when there is one.
    void ShowNumber(int number, engine::Color color) const;
    void HideHealthBar();
    // Every hit that reached the unit, once, whether the shield took it, the unit was dead already or
    // it lost health; a killing hit is reported before the unit prepares to die.
    virtual void HitTaken(const DamageInfo& damageInfo) { (void)damageInfo; }
    // The avatar's layer "Dead" no longer plays its state "Dead" (true without such a layer).
    bool DeathAnimationFinished() const;

    float _maxHealth = 0.0f;
    float _currentHealth = 0.0f;
    bool _isDead = false;
    bool _isStunned = false;
    bool _shouldDieImmedietely = false;
    bool _healthBarHiddenByCall = false;
    bool _manaBarHiddenByCall = false;

private:
    bool EffectActive(EffectType type) const;
    void HitWholeHealth(bool spawnDamageNumber);
    void CallDie() { Die(); }
};

} // namespace quarnis
