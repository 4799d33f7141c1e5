/*
 * Steers a walking enemy by feeding the path agent one maximum speed worked out from several
 * sources. The brain, the avatar's multiplier signal and an optional override each write their own
 * field, and UpdateSpeed then combines them, so no source overwrites another. Stopping drops the
 * path as well as the permission to move, and moving again needs a new destination. The remaining
 * methods choose points to walk to or aim at.
 */
#include "combat/enemies/AIUnitMovement.h"

#include "combat/units/AvatarConfig.h"
#include "combat/units/Unit.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

Unit* AIUnitMovement::ControlledUnit() const { return _controlledUnit.Get(); }

// The agent's configured speed is read before any multiplier is applied, because later UpdateSpeed
// writes its result into that same agent value. The listener is added last, when the unit and the
// default speed are known.
void AIUnitMovement::Awake() {
    _controlledUnit = GetComponent<Unit>();
    _rb = GetComponent<engine::Rigidbody2D>();
    SetCanSearch(true);
    PathAgent::SetIsStopped(false);
    defaultSpeed = PathAgent::MaxSpeed();
    currentSpeed = defaultSpeed;
    Subscribe(true);
}

void AIUnitMovement::OnDestroy() {
    Subscribe(false);
    PathAgent::OnDestroy();
}

// Adding and removing build the same binding, so a changed method or object here must change for
// both. Without a unit or avatar nothing is subscribed, and limitingSpeed stays infinite, which
// sets no limit.
void AIUnitMovement::Subscribe(bool subscribe) {
    Unit* unit = _controlledUnit.Get();
    quarnis::AvatarConfig* avatar = unit ? unit->AvatarConfig() : nullptr;
    if (!avatar) return;
    const auto callback =
        base::signals::Signal<float>::Callback::Bind(this, &AIUnitMovement::ChangeLimitingMovementMultiplier);
    if (subscribe)
        avatar->SetMovementSpeedMultiplier().AddListener(callback);
    else
        avatar->SetMovementSpeedMultiplier().RemoveListener(callback);
}

// The agent steps first, so IsMoving judges the velocity left by this frame's step.
void AIUnitMovement::Update() {
    PathAgent::Update();
    if (Unit* unit = _controlledUnit.Get()) unit->UnitMoving(IsMoving(), nullptr);
}

void AIUnitMovement::SetMaxSpeed(float speed) {
    currentSpeed = speed;
    UpdateSpeed();
}

bool AIUnitMovement::IsMoving() const {
    if (_isStopped) return false;
    const engine::Vector3 v = Velocity();
    return std::sqrt(v.x * v.x + v.y * v.y) >= kMovingThreshold;
}

// Multiplies the default and not the current speed, so repeated calls do not compound: 0.5 twice
// still gives half speed.
void AIUnitMovement::ChangeMovementMultiplier(float multiplier) {
    currentSpeed = defaultSpeed * multiplier;
    UpdateSpeed();
}

void AIUnitMovement::ChangeLimitingMovementMultiplier(float multiplier) {
    limitingSpeed = defaultSpeed * multiplier;
    UpdateSpeed();
}

void AIUnitMovement::SetSpeedOverride(float speed) {
    _overrideSpeed = speed;
    UpdateSpeed();
}

void AIUnitMovement::DisableSpeedOverride() {
    _overrideSpeed.reset();
    UpdateSpeed();
}

// With a default of 2, a brain multiplier of 1.5 and a limit of 0.5, the smaller of 3 and 1 wins,
// giving 1. An override of 4 ignores both and gives 4; a wanted speed of 0 becomes 0.06.
void AIUnitMovement::UpdateSpeed() {
    const float wanted = _overrideSpeed ? *_overrideSpeed : std::min(currentSpeed, limitingSpeed);
    PathAgent::SetMaxSpeed(std::max(kMinSpeed, wanted));
}

// The speed fields are left alone, so AllowMovement resumes at the same speed, but the destination
// is gone.
void AIUnitMovement::ImmediatelyStop() {
    SetCanMove(false);
    SetCanSearch(false);
    _isStopped = true;
    CancelSeek();
}

void AIUnitMovement::AllowMovement() {
    SetCanMove(true);
    SetCanSearch(true);
    _isStopped = false;
}

void AIUnitMovement::CancelSeek() {
    PathSeeker().Cancel();
    ClearPath();
    SetDestination({kInfinity, kInfinity, kInfinity});
    SetReachedEndOfPath(true);
}

engine::Vector3 AIUnitMovement::GetNearestNavPoint(engine::Vector3 point) {
    return platform::pathfinding::GridGraph::NearestPositionOnActive(point).value_or(point);
}

engine::Vector3 AIUnitMovement::PickRandomPoint(engine::Vector3 target, float smallRadius, float bigRadius) const {
    return PointFromDraw(engine::Random::InsideUnitSphere(), target, smallRadius, bigRadius);
}

engine::Vector3 AIUnitMovement::PointFromDraw(engine::Vector3 v, engine::Vector3 target, float smallRadius,
                                              float bigRadius) const {
    const float m = v.Magnitude();
    // The centre gives no direction to scale.
    if (m <= 0.0f) return target;
    const float ratio = smallRadius / bigRadius;
    // Dividing by m turns the draw into a direction, and the bracket maps its length onto the span
    // between the radii. With v = (0.5, 0, 0), radii 0.9 and 1.3 and spradius 5, k is 2.2 and the
    // x offset 5.5. The draw's z counts in m but is not applied, so a tilted draw lands closer in.
    const float k = (ratio + (1.0f - ratio) * m) / m * bigRadius;
    return {target.x + spradius * v.x * k, target.y + spradius * v.y * k, target.z};
}

void AIUnitMovement::RandomMovement() {
    SetDestination(PickRandomPoint(Position(), 0.9f, 1.3f));
    SearchPath();
}

} // namespace quarnis
