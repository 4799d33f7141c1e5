/*
 * Keeps a tree action running while _isPerforming holds, and turns the unit on the avatar's turn
 * events. Nothing here raises that flag: a derived action must do so, as ControlLevitate does in
 * its OnStart, or the first update already succeeds. A run ends through PrepareStopPerforming,
 * whose routine waits before calling StopPerforming, or directly through OnEnd. The turn and the
 * delayed stop have one routine handle each, and StopPerforming clears both so that neither
 * outlives the run.
 */
#include "combat/enemies/BaseUnitAction.h"

#include "combat/enemies/FindTaskComponent.h"

#include "core/extensions/QuaternionUtils.h"
#include "core/platform/WaitForFrames.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"

#include <cmath>

namespace quarnis {

namespace {
using platform::behaviour::TaskStatus;
using Trigger = base::signals::Signal<>::Callback;
} // namespace

// The avatar comes through the unit, so without a unit both stay empty and Subscribe does nothing.
void BaseUnitAction::OnLoad() {
    _controlledUnit = FindTaskComponent<Unit>(*this, "Unit");
    Unit* unit = _controlledUnit.Get();
    _avatarConfig = unit ? unit->AvatarConfig() : nullptr;
    engine::SceneObject* object = GetSceneObject();
    _unitMovement = object ? object->GetComponent<AIUnitMovement>() : nullptr;
}

// Both branches bind the same object and methods, so the removal in OnEnd matches what OnStart
// added; without it a finished action would still answer turn events.
void BaseUnitAction::Subscribe(bool subscribe) {
    quarnis::AvatarConfig* avatar = _avatarConfig.Get();
    if (!avatar) return;
    const Trigger started = Trigger::Bind(this, &BaseUnitAction::OnRotateTowardsStarted);
    const Trigger stopped = Trigger::Bind(this, &BaseUnitAction::StopRotateTowards);
    if (subscribe) {
        avatar->RotateTowardsStarted().AddListener(started);
        avatar->RotateTowardsStopped().AddListener(stopped);
    } else {
        avatar->RotateTowardsStarted().RemoveListener(started);
        avatar->RotateTowardsStopped().RemoveListener(stopped);
    }
}

void BaseUnitAction::OnStart() { Subscribe(true); }

TaskStatus BaseUnitAction::OnUpdate() { return _isPerforming ? TaskStatus::Running : TaskStatus::Success; }

void BaseUnitAction::OnEnd() {
    Subscribe(false);
    StopPerforming();
}

void BaseUnitAction::SetNavigationEnabled(bool enabled) {
    AIUnitMovement* agent = _unitMovement.Get();
    if (!agent) return;
    if (enabled) {
        agent->AllowMovement();
    } else {
        agent->ImmediatelyStop();
    }
}

void BaseUnitAction::PrepareStopPerforming() {
    engine::SceneObject* object = GetSceneObject();
    if (object && object->ActiveInHierarchy()) {
        // One stop at a time: an earlier one left running would stop a later run of this task.
        StopRoutine(_stopPerformingCtr);
        _stopPerformingCtr = StartRoutine(StopPerformingRoutine());
        return;
    }
    SetNavigationEnabled(true);
    StopPerforming();
}

engine::Routine BaseUnitAction::StopPerformingRoutine() {
    SetNavigationEnabled(true);
    WaitForFrames frames(kStopFrames);
    co_await frames;
    // Cleared first, as StopPerforming stops whatever this handle names, which would be the very
    // routine now calling it.
    _stopPerformingCtr = {};
    StopPerforming();
}

void BaseUnitAction::StopPerforming() {
    // Needed here too, since OnEnd can cut a run short before PrepareStopPerforming has switched
    // navigation back on.
    SetNavigationEnabled(true);
    _isRotatingTowardsTarget = false;
    StopRoutine(_rotateTowardsCtr);
    _rotateTowardsCtr = {};
    StopRoutine(_stopPerformingCtr);
    _stopPerformingCtr = {};
    _isPerforming = false;
}

// With the target 3 to the right and level, atan2(3, 0) is 90 degrees, so the angle is −90 and
// local up swings clockwise to the right. Without a target the unit's own rotation is returned.
engine::Quaternion BaseUnitAction::GetRotateTowardsTargetRotation() const {
    const Unit* unit = _controlledUnit.Get();
    const Unit* target = unit ? unit->CurrentTarget() : nullptr;
    if (!target) return unit ? unit->GetTransform()->Rotation() : engine::Quaternion::Identity();
    const engine::Vector3 own = unit->GetTransform()->Position();
    const engine::Vector3 to = target->GetTransform()->Position();
    return engine::Quaternion::Euler(0.0f, 0.0f, -std::atan2(to.x - own.x, to.y - own.y) * engine::Mathf::Rad2Deg);
}

void BaseUnitAction::RotateTowardsTarget(float smoothTime) {
    Unit* unit = _controlledUnit.Get();
    if (!unit || !unit->CurrentTarget()) return;
    if (smoothTime < engine::Mathf::Epsilon) {
        unit->GetTransform()->SetRotation(GetRotateTowardsTargetRotation());
        return;
    }
    StopRoutine(_rotateTowardsCtr);
    _rotateTowardsCtr = StartRoutine(RotateTowardsRoutine());
}

// Follows the target until the flag drops; reaching the facing does not end it. StopRotateTowards
// only lowers the flag, so the loop leaves at its next resume and clears its own handle.
engine::Routine BaseUnitAction::RotateTowardsRoutine() {
    _isRotatingTowardsTarget = true;
    engine::Quaternion derivative = engine::Quaternion::Identity();
    while (_isRotatingTowardsTarget) {
        Unit* unit = _controlledUnit.Get();
        // A target gone mid-turn leaves the unit facing where it was.
        if (unit && unit->CurrentTarget()) {
            engine::Transform* body = unit->GetTransform();
            body->SetRotation(Utils::QuaternionUtils::SmoothDamp(body->Rotation(), GetRotateTowardsTargetRotation(),
                                                                 derivative, kRotateSmoothTime));
        }
        co_await engine::NextFrame{};
    }
    _isRotatingTowardsTarget = false;
    _rotateTowardsCtr = {};
}

} // namespace quarnis
