#include "combat/enemies/KnockbackStep.h"

#include "combat/enemies/AIUnitMovement.h"

#include "combat/units/Unit.h"

#include "engine/core/Transform.h"

namespace quarnis {

void KnockbackStep(AIUnitMovement* agent, Unit& unit, engine::Vector3 point, engine::Quaternion rotation) {
    engine::Transform* body = unit.GetTransform();
    if (!agent) {
        body->SetPosition(point);
        return;
    }
    // A move left pending besides the committed point would slide the unit twice.
    if (!agent->ReachedEndOfPath() && agent->HasPath() && agent->CanMove()) {
        agent->Move(point - body->Position());
        return;
    }
    agent->SetCanMove(false);
    agent->FinalizeMovement(point, rotation);
    body->SetPosition(point);
    agent->SetCanMove(true);
}

} // namespace quarnis
