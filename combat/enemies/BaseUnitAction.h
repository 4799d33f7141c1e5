#pragma once
// The base of the game's unit actions: an action on an enemy's tree that performs (running) from its
// start until it stops performing (success), driven by the avatar's animation events. While it runs,
// the avatar's turn events turn the unit towards its current target.

#include "combat/enemies/AIUnitMovement.h"
#include "combat/units/AvatarConfig.h"
#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/Action.h"

namespace quarnis {

class BaseUnitAction : public platform::behaviour::Action {
public:
    static constexpr float kRotateSmoothTime = 0.2f;
    static constexpr int kStopFrames = 2;

    void OnLoad() override;
    void OnStart() override;
    platform::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    // Virtual slots after the runtime's, in order.
    // Navigation on, then StopPerforming two frames later; at once when the tree's object is inactive.
    virtual void PrepareStopPerforming();
    virtual void StopPerforming();

    // AllowMovement or ImmediatelyStop; nothing without a movement agent.
    void SetNavigationEnabled(bool enabled);
    // Nothing without a current target; below the float epsilon the unit faces it at once.
    void RotateTowardsTarget(float smoothTime = kRotateSmoothTime);
    void StopRotateTowards() { _isRotatingTowardsTarget = false; }
    // About z by −atan2(dx, dy) degrees: the unit's up axis (local +y) points at its current target.
    engine::Quaternion GetRotateTowardsTargetRotation() const;

    Unit* ControlledUnit() const { return _controlledUnit.Get(); }
    bool IsPerforming() const { return _isPerforming; }
    bool IsRotatingTowardsTarget() const { return _isRotatingTowardsTarget; }

protected:
    void OnRotateTowardsStarted() { RotateTowardsTarget(kRotateSmoothTime); }

    engine::Ref<Unit> _controlledUnit;
    engine::Ref<quarnis::AvatarConfig> _avatarConfig;
    engine::Ref<AIUnitMovement> _unitMovement;
    bool _isPerforming = false;
    bool _isRotatingTowardsTarget = false;
    engine::RoutineHandle _rotateTowardsCtr;
    engine::RoutineHandle _stopPerformingCtr;

private:
    engine::Routine RotateTowardsRoutine();
    engine::Routine StopPerformingRoutine();
    void Subscribe(bool subscribe);
};

} // namespace quarnis
