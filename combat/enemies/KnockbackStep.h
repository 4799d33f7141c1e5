#pragma once
// One step of a slide that moves a walking unit to a point without its path: while the agent follows a
// path, the path's own step carries the move; otherwise the movement is finalised at the point with
// `rotation` and the unit placed there. Without an agent the unit is placed at the point.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class AIUnitMovement;
class Unit;

void KnockbackStep(AIUnitMovement* agent, Unit& unit, engine::Vector3 point, engine::Quaternion rotation);

} // namespace quarnis
