#pragma once
// One element's state on a unit: the sources of its damage and whether its ticking routine runs. Only
// the strongest source hurts; sources of the same element never add up. Two sources whose damages lie
// within 0.0001 of each other are one source.

#include "combat/units/EffectType.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarnis {

struct DamageDealer {
    // Per tick.
    float Damage = 0.0f;
    // Seconds of effect left.
    float Duration = 0.0f;
};

class EffectData {
public:
    static constexpr float SameDamage = 0.0001f;

    EffectData(quarnis::EffectType type, float delayTime) : EffectType(type), DelayTime(delayTime) {
        // A few sources at once is the norm; a steady tick then never grows the list.
        _damageDealers.reserve(4);
    }

    quarnis::EffectType EffectType;
    float DelayTime;
    bool Active = false;

    const std::vector<DamageDealer>& DamageDealers() const { return _damageDealers; }

    float CurrentDamage() const {
        float strongest = 0.0f;
        bool any = false;
        for (const DamageDealer& dealer : _damageDealers) {
            if (!any || dealer.Damage > strongest) strongest = dealer.Damage;
            any = true;
        }
        return strongest;
    }

    // The same damage again only replaces that source's time (even when shorter).
    void AddDamageDealer(float damage, float duration) {
        Active = true;
        for (DamageDealer& dealer : _damageDealers) {
            if (std::abs(damage - dealer.Damage) < SameDamage) {
                dealer.Duration = duration;
                return;
            }
        }
        _damageDealers.push_back({damage, duration});
    }

    // One tick's time off every source; a source whose time fell below 0 is gone.
    void CountDownDelay() {
        for (DamageDealer& dealer : _damageDealers) dealer.Duration -= DelayTime;
        std::erase_if(_damageDealers, [](const DamageDealer& dealer) { return dealer.Duration < 0.0f; });
        if (_damageDealers.empty()) Active = false;
    }

    void DisableAndClear() {
        Active = false;
        _damageDealers.clear();
    }

private:
    std::vector<DamageDealer> _damageDealers;
};

// The slow-down state of a unit.
struct SlowdownData {
    float TimeCounter = 0.0f;
    bool Active = false;
};

} // namespace quarnis
