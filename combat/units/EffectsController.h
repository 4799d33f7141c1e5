#pragma once
// The status effects of a damageable unit: per element the active sources of damage, one ticking
// routine while any source is left and the element's look; the slow-down timer and the stun's look.
// The player character's resistance lowers every tick, whichever unit carries the effect.

#include "combat/units/EffectData.h"
#include "combat/units/EffectType.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace quarnis {

class DamagableUnit;

class EffectsController : public engine::ScriptBehaviour {
public:
    EffectsController();

    DamagableUnit* Unit() const;
    void SetUnit(DamagableUnit* unit);

    // The first entry of that element; null when there is none.
    EffectData* GetEffectData(EffectType type);
    SlowdownData& GetSlowdownData() { return _slowDownData; }
    // The element's look (may be null); a value outside the four elements is std::out_of_range
    // naming "type".
    engine::ParticleSystem* GetEffect(EffectType type) const;

    void ApplyEffectPerTick(EffectType type, float damagePerTick, float duration);
    // The damage is spread over the ticks the duration holds (one tick when it is shorter than one).
    void ApplyEffectAsTotal(EffectType type, float damage, float duration);
    // On every ready, living, targetable enemy the run service finds within the radius of the unit.
    void ApplyRangeEffect(EffectType type, float damage, float duration, float radius);
    // Slows by a percentage; a second slow-down while one runs only extends its time.
    void SlowDownUnit(float movingSpeedReduction, float duration);
    void SetStunEffectPlaying(bool active);
    // Ends every effect at once, the slow-down included: a running one gives the unit its full speed
    // back, so that the next slow-down starts anew.
    void StopAllEffects();

    engine::Ref<engine::ParticleSystem> _freezeEffect, _burnEffect, _poisonEffect, _lightningEffect, _stunEffect;

    template <class V>
    void Fields(V& v) {
        v("_freezeEffect", _freezeEffect);
        v("_burnEffect", _burnEffect);
        v("_poisonEffect", _poisonEffect);
        v("_lightningEffect", _lightningEffect);
        v("_stunEffect", _stunEffect);
    }

protected:
    void Awake() override;

private:
    engine::Routine Tick(EffectType type, EffectData& e);
    engine::Routine SlowDown(float movingSpeedReduction);

    engine::Ref<DamagableUnit> _unit;
    std::vector<EffectData> _effectData;
    SlowdownData _slowDownData;
};

} // namespace quarnis
