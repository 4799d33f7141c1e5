/*
 * Both overrides act on the unit before the base attack's own step, which runs even without a
 * unit.
 */
#include "combat/enemies/Explode.h"

namespace quarnis {

void Explode::StartAttack(std::optional<float> time) {
    if (Unit* unit = _controlledUnit.Get()) unit->PrepareExplode();
    Attack::StartAttack(time);
}

void Explode::PrepareStopPerforming() {
    if (Unit* unit = _controlledUnit.Get()) unit->Explode();
    Attack::PrepareStopPerforming();
}

} // namespace quarnis
