/*
 * Keeps at most one healing routine going: Initialize starts it, OnUnitDied stops it, and its loop
 * also ends once OnDestroy has cleared the healing flag.
 */
#include "combat/enemies/SelfHealerBrain.h"

#include "combat/units/IDamageble.h"
#include "combat/units/Unit.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

namespace quarnis {

void SelfHealerBrain::Awake() {
    BaseBrain::Awake();
    healing = true;
    // Null when the unit is not an IDamageble; the routine then goes on waiting but heals nothing.
    dmgComp = dynamic_cast<IDamageble*>(ControlledUnit());
}

void SelfHealerBrain::OnDestroy() {
    BaseBrain::OnDestroy();
    healing = false;
}

void SelfHealerBrain::Initialize() {
    BaseBrain::Initialize();
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    // A second initialization restarts the interval rather than healing twice as often.
    StopRoutine(_healCrt);
    _healCrt = StartRoutine(HealRoutine());
}

void SelfHealerBrain::OnUnitDied() {
    BaseBrain::OnUnitDied();
    StopRoutine(_healCrt);
    _healCrt = {};
}

engine::Routine SelfHealerBrain::HealRoutine() {
    while (healing) {
        // The wait comes before the heal and timeToHeal is read again each round: at 3 seconds,
        // heals fall at about 3, 6 and 9 seconds after the start.
        const engine::Seconds wait{timeToHeal};
        co_await wait;
        if (dmgComp) dmgComp->HealPercentage(_hpPercentageToHeal);
    }
}

} // namespace quarnis
