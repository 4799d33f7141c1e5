#pragma once
// The damage service: every hit of a run ends in DamageTarget, which rolls the dodge, computes the
// attack's damage, adds the player character's critical hit, elemental bonus and stun when it attacks,
// takes off its resistance when it is hit, and hands the result to the target. Rolls are the engine's
// whole random numbers from 0 to 99, compared as floats: dodge, then (the player character attacking)
// critical, then stun.

#include "combat/records/AttackInfo.h"

#include "core/services/AService.h"

#include "base/signals/Signal.h"
#include "engine/render/CameraShakePreset.h"

#include <memory>

namespace quarnis {

class IDamageble;
class Unit;

class AttackManager : public AService<AttackManager> {
public:
    static constexpr float DodgeColorValue = 0.71f;

    // False when the target dodged (nothing reached it). A null target or attack is
    // std::invalid_argument, a missing service std::logic_error; neither damages anything.
    static bool DamageTarget(Unit* attacker, IDamageble* target, const AttackInfo* attackInfo);

    // Dispatched after every landed hit that has an attacker, once, with the attacker and the target.
    base::signals::Signal<Unit*, IDamageble*>& UnitDamagedTarget() { return _unitDamagedTarget; }
    float KnockbackMultiplier() const { return knockbackMultiplier; }
    float KnockbackDuration() const { return knockbackDuration; }
    float StunTime() const { return stunTime; }

    float stunTime = 2.0f;
    float knockbackMultiplier = 0.4f;
    float knockbackDuration = 0.1f;
    std::shared_ptr<engine::CameraShakePreset> criticalCameraShake;

    template <class V>
    void Fields(V& v) {
        v("stunTime", stunTime);
        v("knockbackMultiplier", knockbackMultiplier);
        v("knockbackDuration", knockbackDuration);
        v("criticalCameraShake", criticalCameraShake);
    }

private:
    base::signals::Signal<Unit*, IDamageble*> _unitDamagedTarget;
};

} // namespace quarnis
