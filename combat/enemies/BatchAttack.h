#pragma once
// An attack that fans a batch of NumberOfProjectiles shots at the attack event, from minRotation to
// maxRotation degrees about z round the direction to the target (the forward axis without one); a full
// circle (the two summing to 360) fires no doubled shot. Each aim's distance is clamped to
// [minDistance, maxDistance] or drawn from it, and may be scattered by RandomRadius.

#include "combat/enemies/Attack.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class BatchAttack : public Attack {
public:
    platform::behaviour::SharedInt NumberOfProjectiles = 3;
    platform::behaviour::SharedFloat TimeBetweenShots = 0.0f;
    platform::behaviour::SharedFloat RandomRadius = 0.0f;
    platform::behaviour::SharedInt minRotation = 0;
    platform::behaviour::SharedInt maxRotation = 0;
    platform::behaviour::SharedFloat minDistance = 0.0f;
    platform::behaviour::SharedFloat maxDistance = 20.0f;
    platform::behaviour::SharedBool RandomizeDistance = false;
    platform::behaviour::SharedBool InvertOrder = false;

    // Starts the volley; a volley still running is replaced.
    void StartAttack(std::optional<float> time) override;
    void StopPerforming() override;

    // The degrees about z of shot `index`, before InvertOrder.
    float ShotAngle(int index) const;

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("NumberOfProjectiles", NumberOfProjectiles);
        v("TimeBetweenShots", TimeBetweenShots);
        v("RandomRadius", RandomRadius);
        v("minRotation", minRotation);
        v("maxRotation", maxRotation);
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
        v("RandomizeDistance", RandomizeDistance);
        v("InvertOrder", InvertOrder);
    }

private:
    engine::Routine Volley();
    engine::Vector3 Aim(engine::Vector3 base, int index) const;

    engine::RoutineHandle _attackCtr;
};

} // namespace quarnis
