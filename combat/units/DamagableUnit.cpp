/*
 * Runs a unit's health from hits and healing through to its death. A hit enters at TakeDamage,
 * where a protecting shield takes it first; otherwise it lowers the health, and at zero or below
 * PrepareDie starts the death. AnimateDead then waits as the death flags ask, and Die disables the
 * components and announces the death. Those flags must therefore be set before the killing hit.
 * Health setters also redraw the health bar, and effects are handed to the effects controller when
 * there is one.
 */
#include "combat/units/DamagableUnit.h"

#include "combat/units/IMessagesManager.h"
#include "combat/units/IRendererFadeOut.h"

#include "combat/records/WeaponRecord.h"

#include "core/platform/WaitForFrames.h"
#include "core/services/Services.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace quarnis {

namespace {

const engine::Color kHealColor(0.0f, 1.0f, 0.0f, 1.0f);
const engine::Color kBoostColor(0.04f, 0.9f, 0.56f, 1.0f);
const engine::Color kShieldCriticalColor(0.79f, 0.38f, 0.0f, 0.69f);
const engine::Color kShieldColor(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kCriticalColor(1.0f, 0.4f, 0.0f, 0.89f);
const engine::Color kDamageColor(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

engine::Vector3 DamagableUnit::DamageNumberPosition() const {
    return GetTransform()->Position() + engine::Vector3(0.0f, 0.9f, 0.0f);
}

void DamagableUnit::Awake() {
    Unit::Awake();
    SetupHealth();
    if (IRendererFadeOut* fade = AvatarFadeOut())
        fade->FadeComplete().AddListener(base::signals::Signal<>::Callback::Bind(this, &DamagableUnit::CallDie));
    if (quarnis::EffectsController* effects = effectsController.Get()) effects->SetUnit(this);
}

void DamagableUnit::OnDisable() {
    Unit::OnDisable();
    // Must bind the same object and method as Awake, or the listener would not be found.
    if (IRendererFadeOut* fade = AvatarFadeOut())
        fade->FadeComplete().RemoveListener(base::signals::Signal<>::Callback::Bind(this, &DamagableUnit::CallDie));
}

void DamagableUnit::SetCurrentHealth(float value) {
    // Capped above but not below: a hit may leave the value negative, and TakeDamage takes zero or
    // less as death.
    _currentHealth = std::min(value, MaxHealth());
    UpdateHealthBar();
}

void DamagableUnit::SetMaxHealth(float value) {
    // Current health is lowered first, so that it never exceeds the maximum when the bar is
    // redrawn.
    if (value < _currentHealth) _currentHealth = value;
    _maxHealth = value;
    UpdateHealthBar();
}

void DamagableUnit::UpdateHealthBar() {
    if (quarnis::HealthBar* bar = healthBar.Get()) bar->UpdateBar(_maxHealth, _currentHealth);
}

void DamagableUnit::SetReady(bool ready) {
    Unit::SetReady(ready);
    if (quarnis::HealthBar* bar = healthBar.Get())
        if (engine::SceneObject* object = bar->HealthBarGO()) object->SetActive(ready);
}

void DamagableUnit::HideHealthBar() {
    if (quarnis::HealthBar* bar = healthBar.Get())
        if (engine::SceneObject* object = bar->HealthBarGO()) object->SetActive(false);
}

namespace {
// The flag remembers that this call hid a bar that was showing, so showing brings back only such
// bars. A mana bar that was already off leaves the flag false and stays off.
void SetBarActive(engine::SceneObject* bar, bool active, bool& hiddenByCall) {
    if (!bar) return;
    if (!active) {
        // Keeps a flag that is already set: a second hide finds the bar off and would otherwise
        // forget that it must come back.
        hiddenByCall = hiddenByCall || bar->ActiveSelf();
        bar->SetActive(false);
    } else if (hiddenByCall) {
        bar->SetActive(true);
        hiddenByCall = false;
    }
}
} // namespace

void DamagableUnit::SetBarsActive(bool active) {
    quarnis::HealthBar* health = healthBar.Get();
    quarnis::ManaBar* mana = manaBar.Get();
    SetBarActive(health ? health->HealthBarGO() : nullptr, active, _healthBarHiddenByCall);
    SetBarActive(mana ? mana->ManaBarGO() : nullptr, active, _manaBarHiddenByCall);
}

void DamagableUnit::ShowNumber(int number, engine::Color color) const {
    if (IMessagesManager* messages = Service<IMessagesManager>())
        messages->SpawnDamageNumber(number, color, DamageNumberPosition());
}

bool DamagableUnit::HealPercentage(float percentage) {
    // The fraction is dropped: 25 percent of a maximum of 130 is 32.5 and heals 32.
    return Heal(static_cast<int>(std::trunc(percentage / 100.0f * _maxHealth)));
}

bool DamagableUnit::Heal(int hp) {
    // With 0 nothing changes, and the call only reports whether health is full.
    if (hp != 0) {
        // Tested before the health changes, so the heal that fills the bar still shows its number,
        // while healing at full health shows none.
        if (CurrentHealth() < MaxHealth()) ShowNumber(hp, kHealColor);
        SetCurrentHealth(CurrentHealth() + static_cast<float>(hp));
    }
    return std::abs(CurrentHealth() - _maxHealth) < 0.01f;
}

void DamagableUnit::BoostHP(int hp) {
    // Current health moves by the whole boost, also when the lower maximum would have cut it first.
    const float current = CurrentHealth() + static_cast<float>(hp);
    // With 80 of 100 and a boost of −30, current is taken as 50 before the maximum drops to 70.
    // Taken afterwards, it would start from the cut 70 and end at 40. The maximum stays at 1 or
    // more.
    SetMaxHealth(std::max(1.0f, std::trunc(MaxHealth() + static_cast<float>(hp))));
    SetCurrentHealth(current);
    ShowNumber(hp, kBoostColor);
}

void DamagableUnit::LowerHP(int hp) {
    // Cannot kill: 10.7 lowered by 3 gives 7, and 2.5 lowered by 5 gives 1. The sign of the amount
    // is ignored.
    SetCurrentHealth(std::max(1.0f, std::trunc(CurrentHealth()) - static_cast<float>(std::abs(hp))));
}

// Returns true only for the hit that kills. HitTaken is called on every path, also for absorbed
// hits and hits on a dead unit.
bool DamagableUnit::TakeDamage(DamageInfo& damageInfo) {
    ShieldController* shield = protectorComponent.Get();
    if (shield != nullptr && shield->IsProtecting()) {
        // A shield that cannot be damaged is still hit, with 0, and that 0 is shown as the number.
        // The health is left alone in either case, whatever the size of the hit.
        const float d = shield->IsDamageable() ? damageInfo.Damage() : 0.0f;
        const float left = shield->TakeDamage(d);
        if (quarnis::ManaBar* bar = manaBar.Get()) bar->UpdateBar(left);
        ShowNumber(static_cast<int>(std::nearbyint(d)), damageInfo.Critical() ? kShieldCriticalColor : kShieldColor);
        HitTaken(damageInfo);
        return false;
    }
    if (_isDead) {
        HitTaken(damageInfo);
        return false;
    }
    SetCurrentHealth(CurrentHealth() - damageInfo.Damage());
    if (damageInfo.PerformKnockback()) KnockbackSignal.Dispatch(1.0f);
    if (damageInfo.SpawnDamageNumber()) {
        // Halves go to the even number (the default rounding mode).
        const float shown = std::nearbyint(damageInfo.Damage());
        // A hit that rounds to 0 still costs health but shows no number: 0.5 shows nothing, 1.5
        // shows 2.
        if (shown >= 1.0f) ShowNumber(static_cast<int>(shown), damageInfo.Critical() ? kCriticalColor : kDamageColor);
    }
    HitTaken(damageInfo);
    if (CurrentHealth() <= 0.0f && !_isDead) {
        // Set before PrepareDie, so that a hit arriving while its listeners run cannot start the
        // death a second time.
        _isDead = true;
        PrepareDie();
        return true;
    }
    return false;
}

void DamagableUnit::ActivateProtection() {
    // A boss keeps its health bar; other units swap it for the mana bar while protected.
    if (isBoss) return;
    if (quarnis::ManaBar* bar = manaBar.Get())
        if (engine::SceneObject* object = bar->ManaBarGO()) object->SetActive(true);
    HideHealthBar();
}

void DamagableUnit::HitWholeHealth(bool spawnDamageNumber) {
    DamageInfo hit;
    // Damage equal to the current health brings it to zero, and going through TakeDamage gives
    // this death the same steps as any other.
    hit.SetDamage(CurrentHealth());
    hit.SetPerformKnockback(false);
    hit.SetMakeSound(true);
    hit.SetSpawnDamageNumber(spawnDamageNumber);
    TakeDamage(hit);
}

void DamagableUnit::InstantKill() {
    // Works only on an untouched unit: the comparison is exact, so any lost health makes the call
    // do nothing.
    if (CurrentHealth() != _maxHealth) return;
    HitWholeHealth(true);
}

void DamagableUnit::Explode() {
    // Without the animation and without the immediate flag, AnimateDead takes its last path and
    // dies after two frames.
    _shouldDieImmedietely = false;
    shouldAnimDeath = false;
    excludeFromLifeSteal = true;
    HitWholeHealth(false);
}

void DamagableUnit::DieImmediately() {
    // Makes AnimateDead call Die without waiting, ahead of the test for the animation.
    _shouldDieImmedietely = true;
    shouldAnimDeath = false;
    excludeFromLifeSteal = true;
    HitWholeHealth(false);
}

void DamagableUnit::PrepareExplode() {
    SetCanBeTargeted(false);
    HideHealthBar();
}

void DamagableUnit::PrepareDie() {
    UnitPreparedToDie.Dispatch();
    for (const engine::Ref<WeaponRecord>& weapon : weapons)
        if (WeaponRecord* w = weapon.Get()) w->StopAttack();
    SetCanBeTargeted(false);
    // The death routine runs only on an active, enabled unit; any other dies on the spot, without
    // animation or wait.
    if (IsActiveAndEnabled()) {
        StartRoutine(AnimateDead());
    } else {
        HideHealthBar();
        Die();
    }
}

engine::Routine DamagableUnit::AnimateDead() {
    HideHealthBar();
    if (_shouldDieImmedietely) {
        Die();
        co_return;
    }
    if (shouldAnimDeath) {
        AnimUnitDie();
        // Gives the animator the rest of this frame to enter the death state; asked at once, it
        // could report that nothing is playing and end the wait early.
        co_await engine::EndOfFrame{};
        const engine::Until finished{[this] { return DeathAnimationFinished(); }};
        co_await finished;
        Die();
        co_return;
    }
    WaitForFrames twoFrames(2);
    co_await twoFrames;
    Die();
}

bool DamagableUnit::DeathAnimationFinished() const {
    engine::Animator* animator = AvatarAnimator();
    const int layer = animator != nullptr ? animator->GetLayerIndex("Dead") : -1;
    // No animator or no "Dead" layer counts as finished, so that the routine does not wait for
    // ever.
    return layer < 0 || !AnimatorIsPlaying("Dead", layer);
}

void DamagableUnit::Die() {
    // The body of a boss stays even when hiding is asked for.
    if (hideDeadBodyAfterAnim && !isBoss) GetSceneObject()->SetActive(false);
    std::vector<engine::Behaviour*> behaviours;
    GetSceneObject()->GetComponents(behaviours);
    for (engine::Behaviour* behaviour : behaviours) behaviour->SetEnabled(false);
    // Comes last, so that listeners find the unit already disabled.
    UnitDied.Dispatch();
}

void DamagableUnit::SlowDown(float movingSpeedReduction, float duration) {
    if (quarnis::EffectsController* effects = effectsController.Get())
        effects->SlowDownUnit(movingSpeedReduction, duration);
}

void DamagableUnit::ApplyEffectAsTotal(EffectType type, float damage, float duration) {
    if (quarnis::EffectsController* effects = effectsController.Get())
        effects->ApplyEffectAsTotal(type, damage, duration);
}

void DamagableUnit::ApplyEffectPerTick(EffectType type, float damage, float duration) {
    if (quarnis::EffectsController* effects = effectsController.Get())
        effects->ApplyEffectPerTick(type, damage, duration);
}

void DamagableUnit::ApplyRangeEffect(EffectType type, float damage, float duration, float radius) {
    if (quarnis::EffectsController* effects = effectsController.Get())
        effects->ApplyRangeEffect(type, damage, duration, radius);
}

bool DamagableUnit::EffectActive(EffectType type) const {
    quarnis::EffectsController* effects = effectsController.Get();
    if (effects == nullptr) return false;
    // Effect data may be missing for a type, which counts as not active.
    const EffectData* e = effects->GetEffectData(type);
    return e != nullptr && e->Active;
}

bool DamagableUnit::IsSlowedDown() const {
    quarnis::EffectsController* effects = effectsController.Get();
    return effects != nullptr && effects->GetSlowdownData().Active;
}

engine::Transform* DamagableUnit::LootFlyOutRoot() const {
    engine::Transform* root = lootFlyOutRoot.Get();
    // Falls back to the unit's own transform, so loot has a starting point without an authored
    // root.
    return root != nullptr ? root : GetTransform();
}

} // namespace quarnis
