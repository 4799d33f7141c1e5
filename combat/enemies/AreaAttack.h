#pragma once
// An attack that rains shots round the player character at the attack event: a random count from
// NumberOfProjectilesMin up to but excluding NumberOfProjectilesMax (the minimum when they are equal),
// the first near the player character, the others in a ring round it, each on the nearest node.

#include "combat/enemies/Attack.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class AreaAttack : public Attack {
public:
    static constexpr float kFirstShotSmallRadius = 0.05f;
    static constexpr float kFirstShotBigRadius = 0.1f;

    platform::behaviour::SharedInt NumberOfProjectilesMin = 1;
    platform::behaviour::SharedInt NumberOfProjectilesMax = 5;
    platform::behaviour::SharedFloat InnerCircle = 0.5f;
    platform::behaviour::SharedFloat OuterCircle = 1.0f;
    platform::behaviour::SharedFloat TimeBetweenAttack = 0.4f;

    // Starts the volley; a volley still running is replaced.
    void StartAttack(std::optional<float> time) override;
    void OnEnd() override;

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("NumberOfProjectilesMin", NumberOfProjectilesMin);
        v("NumberOfProjectilesMax", NumberOfProjectilesMax);
        v("InnerCircle", InnerCircle);
        v("OuterCircle", OuterCircle);
        v("TimeBetweenAttack", TimeBetweenAttack);
    }

private:
    engine::Routine Volley();

    engine::RoutineHandle _attackCtr;
};

} // namespace quarnis
