/*
 * Runs damage over time and slow-downs as routines and delivers their results through the unit.
 * Applying an effect records a source in the element's entry and starts Tick if the entry was
 * idle; Tick then takes time off the sources, waits, lowers the damage by the resistance and calls
 * TakeDamage, until no source is left. Total and range effects end up in the same per-tick path.
 * The unit's death signal leads to StopAllEffects.
 */
#include "combat/units/EffectsController.h"

#include "combat/units/DamagableUnit.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "combat/attack/DamageInfo.h"

#include "core/services/Services.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace quarnis {

EffectsController::EffectsController() {
    // Tick holds a reference to its entry across waits, so this list must not grow or be reordered
    // once effects can run.
    _effectData.reserve(4);
    _effectData.emplace_back(EffectType::Fire, 0.3f);
    _effectData.emplace_back(EffectType::Ice, 0.5f);
    _effectData.emplace_back(EffectType::Poison, 0.8f);
    _effectData.emplace_back(EffectType::Lightning, 0.2f);
}

DamagableUnit* EffectsController::Unit() const { return _unit.Get(); }
void EffectsController::SetUnit(DamagableUnit* unit) { _unit = unit; }

void EffectsController::Awake() {
    // The unit must be set before Awake runs; SetUnit adds no listener itself.
    if (DamagableUnit* unit = _unit.Get())
        unit->UnitDied.AddListener(base::signals::Signal<>::Callback::Bind(this, &EffectsController::StopAllEffects));
}

EffectData* EffectsController::GetEffectData(EffectType type) {
    for (EffectData& e : _effectData)
        if (e.EffectType == type) return &e;
    return nullptr;
}

engine::ParticleSystem* EffectsController::GetEffect(EffectType type) const {
    switch (type) {
    case EffectType::Ice: return _freezeEffect.Get();
    case EffectType::Fire: return _burnEffect.Get();
    case EffectType::Poison: return _poisonEffect.Get();
    case EffectType::Lightning: return _lightningEffect.Get();
    }
    throw std::out_of_range("type");
}

void EffectsController::ApplyEffectPerTick(EffectType type, float damagePerTick, float duration) {
    EffectData* e = GetEffectData(type);
    if (e == nullptr) return;
    // Read before the source is added, because AddDamageDealer sets Active and the routine would
    // otherwise never start.
    const bool wasActive = e->Active;
    e->AddDamageDealer(damagePerTick, duration);
    if (!wasActive) StartRoutine(Tick(type, *e));
}

void EffectsController::ApplyEffectAsTotal(EffectType type, float damage, float duration) {
    EffectData* e = GetEffectData(type);
    if (e == nullptr) return;
    const float d = e->DelayTime;
    // Fire ticks every 0.3 s, so 10 damage over 1 s gives floor(3.33) = 3 ticks of about 3.33
    // each. The lower bound of 0.01 keeps the division away from zero.
    const float perTick = d > duration ? damage : damage / std::floor(duration / std::max(d, 0.01f));
    ApplyEffectPerTick(type, perTick, duration);
}

void EffectsController::ApplyRangeEffect(EffectType type, float damage, float duration, float radius) {
    IGameLevelManager* level = Service<IGameLevelManager>();
    if (level == nullptr) return;
    // Each enemy found gets the full damage through its own controller; nothing is split among
    // them.
    for (DamagableUnit* enemy : level->FindEnemiesByThresholdDistance(_unit.Get(), radius))
        if (enemy != nullptr)
            if (EffectsController* effects = enemy->EffectsController())
                effects->ApplyEffectAsTotal(type, damage, duration);
}

engine::Routine EffectsController::Tick(EffectType type, EffectData& e) {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    if (engine::ParticleSystem* look = GetEffect(type)) look->Play();
    int ticks = 0;
    while (e.Active) {
        // Taken before the countdown, which may remove the strongest source; the hit after the
        // wait still uses this value.
        float c = e.CurrentDamage();
        e.CountDownDelay();
        // The first tick goes through even when its source has just run out, so an effect shorter
        // than one delay still hits once.
        if (!e.Active && ticks > 0) break;
        const engine::Seconds wait{e.DelayTime};
        co_await wait;
        const float resistance = stats && stats->Resistance() ? stats->Resistance()->CurrentValue() : 0.0f;
        // Resistance is a percentage, read anew each tick: at 25, a tick of 20 becomes 15. The
        // clamp keeps values above 100 from turning damage negative and values below 0 from
        // raising it.
        c -= c * engine::Mathf::Clamp(resistance / 100.0f, 0.0f, 1.0f);
        DamageInfo hit;
        hit.SetDamage(c);
        hit.SetPerformKnockback(false);
        hit.SetMakeSound(false);
        hit.SetCritical(false);
        hit.SetSpawnDamageNumber(true);
        if (DamagableUnit* unit = _unit.Get()) unit->TakeDamage(hit);
        ++ticks;
    }
    if (engine::ParticleSystem* look = GetEffect(type)) look->Stop();
    e.Active = false;
}

void EffectsController::SlowDownUnit(float movingSpeedReduction, float duration) {
    // With 2 s left, a call for 5 s makes it 5 and a call for 1 s leaves 2. The percentage of the
    // slow-down already running stays in force.
    _slowDownData.TimeCounter = std::max(_slowDownData.TimeCounter, duration);
    if (!_slowDownData.Active) StartRoutine(SlowDown(movingSpeedReduction));
}

engine::Routine EffectsController::SlowDown(float movingSpeedReduction) {
    _slowDownData.Active = true;
    // A reduction of 30 gives a multiplier of 0.7.
    if (DamagableUnit* unit = _unit.Get()) unit->ChangeMovementMultiplier(1.0f - movingSpeedReduction / 100.0f);
    while (_slowDownData.TimeCounter >= 0.0f) {
        _slowDownData.TimeCounter -= engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    if (DamagableUnit* unit = _unit.Get()) unit->ChangeMovementMultiplier(1.0f);
    _slowDownData.Active = false;
}

void EffectsController::SetStunEffectPlaying(bool active) {
    engine::ParticleSystem* stun = _stunEffect.Get();
    if (stun == nullptr) return;
    if (active)
        stun->Play();
    else
        stun->Stop();
}

void EffectsController::StopAllEffects() {
    // Stopped routines never reach their own closing lines, so the looks, the active flags and the
    // movement multiplier are reset by hand below.
    StopAllRoutines();
    for (EffectData& e : _effectData) {
        e.DisableAndClear();
        if (engine::ParticleSystem* look = GetEffect(e.EffectType)) look->Stop();
    }
    if (_slowDownData.Active) {
        _slowDownData.Active = false;
        _slowDownData.TimeCounter = 0.0f;
        if (DamagableUnit* unit = _unit.Get()) unit->ChangeMovementMultiplier(1.0f);
    }
}

} // namespace quarnis
