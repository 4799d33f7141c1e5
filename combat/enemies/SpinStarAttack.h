#pragma once
// An attack that spins the unit once round (+359° about z, the long way, quadratic in-out) over the
// event's time, 1 s without one, and fires NumberOfAttacks − 1 shots one unit ahead of its facing,
// each after the weapon has stopped attacking and a pause of the time / NumberOfAttacks.

#include "combat/enemies/Attack.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class SpinStarAttack : public Attack {
public:
    static constexpr float kDefaultSpinTime = 1.0f;
    static constexpr float kSpinDegrees = 359.0f;

    platform::behaviour::SharedInt NumberOfAttacks = 3;

    void StartAttack(std::optional<float> time) override;
    // Also kills the spin and stops the volley, so that no shot outlives the action.
    void StopPerforming() override;

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("NumberOfAttacks", NumberOfAttacks);
    }

private:
    engine::Routine Spin(float time);

    engine::RoutineHandle _attackCtr;
    platform::tween::Tween _rotateTweener;
};

} // namespace quarnis
