#pragma once
// The base of the enemies' attack actions. It never fires on a clock of its own: it starts the unit's
// attack clip, and the clip's events, relayed by the avatar, prepare, start and stop the weapon and end
// the action. A weapon that is missing or cannot attack makes the action succeed at its first tick.

#include "combat/enemies/BaseUnitAction.h"
#include "combat/enemies/SharedTaskTypes.h"

#include "combat/attack/Weapon.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace quarnis {

class Attack : public BaseUnitAction {
public:
    SharedWeapon Weapon;
    platform::behaviour::SharedBool StopNavigationAgent = true;
    platform::behaviour::SharedBool WaitForEndOfAttack = false;
    platform::behaviour::SharedBool WaitForEndOfAnimation = true;
    platform::behaviour::SharedBool FindTargetOnPerform = false;

    void OnLoad() override;
    void OnStart() override;
    void OnEnd() override;
    void PrepareStopPerforming() override;
    void StopPerforming() override;

    // Virtual slots after BaseUnitAction's, in order. The time is the seconds until the clip's stop
    // event, none without one.
    virtual void StartAttack(std::optional<float> time);
    virtual void PrepareAttack();
    virtual void StopAttack();
    // Ends the action once the clip has played and/or the weapon has stopped attacking; ends at once,
    // leaving the action performing, when it waits for neither.
    virtual engine::Routine StopAttackRoutine();

    // The current target's position now, when the action began with a target; else unchanged.
    void UpdateTarget();

    quarnis::Weapon* CurrentWeapon() const { return _weapon.Get(); }
    const std::optional<engine::Vector3>& Target() const { return _target; }
    float AttackAnimTime() const { return _attackAnimTime; }

    template <class V>
    void Fields(V& v) {
        BaseUnitAction::Fields(v);
        v("Weapon", Weapon);
        v("StopNavigationAgent", StopNavigationAgent);
        v("WaitForEndOfAttack", WaitForEndOfAttack);
        v("WaitForEndOfAnimation", WaitForEndOfAnimation);
        v("FindTargetOnPerform", FindTargetOnPerform);
    }

protected:
    // The stop-attack routine started unless one runs.
    void EnsureStopAttackRoutine();
    // Starts a new stop-attack routine in place of the current one.
    void RestartStopAttackRoutine();
    // The avatar's stop-performing event; the whirlwind and the slide drop it to end on their own.
    void SubscribePerformStopped(bool subscribe);
    engine::Vector3 UnitPosition() const;
    // The position of the run's player character; none without one.
    std::optional<engine::Vector3> PlayerPosition() const;
    // The nearest walkable node to `point`, its z set to the floor of the run's dynamic units.
    static engine::Vector3 FloorNavPoint(engine::Vector3 point);
    // A cubic in-out move of `value` to `end` that dies with the tree, for the attacks that carry the
    // unit; a duration that is not positive arrives at once.
    platform::tween::Tween TweenMove(engine::Vector3& value, engine::Vector3 end, float duration,
                                     platform::tween::TweenCallback update, platform::tween::TweenCallback complete);
    // The end of such a move: the unit placed at `destination` facing `rotation`, the stop prepared,
    // the weapon stopped.
    void ArriveAt(engine::Vector3 destination, engine::Quaternion rotation);

    float _attackAnimTime = 0.0f;
    engine::RoutineHandle _animTimeCtr;
    engine::RoutineHandle _stopAttackCtr;
    engine::Ref<quarnis::Weapon> _weapon;
    std::optional<engine::Vector3> _target;
    engine::Ref<engine::Transform> _targetTransform;

private:
    void BeginAttack(quarnis::Weapon& weapon);
    void SubscribeAvatar(bool subscribe);
};

} // namespace quarnis
