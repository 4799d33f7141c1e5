/*
 * Runs an enemy's attack from the start of its clip to the release of the unit. OnStart checks the
 * weapon, plays the clip, stores the target's position and subscribes to the avatar, whose signals
 * then drive the weapon. The action ends through the avatar's stop signal or through a routine
 * that waits for the clip, the weapon or both. Derived attacks replace the virtual steps and share
 * the helpers for aiming and for carrying the unit. The weapon, the unit and the target are looked
 * up again at each use, since they can vanish while an attack runs.
 */
#include "combat/enemies/Attack.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/UnitEnums.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <exception>
#include <string>
#include <utility>

namespace quarnis {

namespace {
using Trigger = base::signals::Signal<>::Callback;
using Timed = AvatarConfig::TimedSignal::Callback;
} // namespace

// A weapon reference that yields nothing leaves _weapon as it was.
void Attack::OnLoad() {
    BaseUnitAction::OnLoad();
    if (quarnis::Weapon* weapon = Weapon.Value().Get()) _weapon = weapon;
}

void Attack::OnStart() {
    BaseUnitAction::OnStart();
    // A missing weapon is no attack: the action succeeds at its first tick.
    quarnis::Weapon* weapon = _weapon.Get();
    if (!weapon) return;
    try {
        // Returning here leaves the action not performing, with nothing subscribed and navigation
        // untouched.
        if (!weapon->CanAttack()) return;
        BeginAttack(*weapon);
    } catch (const std::exception& e) {
        // A start that failed half-way leaves nothing behind: no subscriptions, navigation back on,
        // not performing, so the action succeeds instead of running for ever.
        SubscribeAvatar(false);
        StopPerforming();
        engine::SceneObject* object = GetSceneObject();
        engine::Log::Warning("Attack '" + DisplayName() + "' of '" + (object ? object->Name() : std::string()) +
                                 "' could not start: " + e.what(),
                             object);
    }
}

// The order matters: the performing flag is set before anything that can throw, so the clean-up in
// OnStart has a state to undo. The clip length is stored before the routine that waits for it
// starts, and the target is known before the avatar's signals can ask for a shot.
void Attack::BeginAttack(quarnis::Weapon& weapon) {
    if (StopNavigationAgent.Value()) SetNavigationEnabled(false);
    _isPerforming = true;
    Unit* unit = _controlledUnit.Get();
    const Unit::Clip clip = unit ? unit->UnitAttacking(true, weapon.AttackAnimation()) : nullptr;
    // Without a clip the time is 0, so the wait for the animation adds no time of its own.
    _attackAnimTime = clip ? clip->Length() : 0.0f;
    Unit* target = unit ? unit->CurrentTarget() : nullptr;
    _targetTransform = target ? target->GetTransform() : nullptr;
    UpdateTarget();
    SubscribeAvatar(true);
    EnsureStopAttackRoutine();
}

// The flag is read before the base class ends the action, because afterwards it may no longer tell
// an aborted attack from a finished one. The unsubscribing also runs when the start returned early
// and nothing was subscribed.
void Attack::OnEnd() {
    // An action ended before its stop (aborted, or its tree stopped) leaves the attack clip too.
    const bool interrupted = _isPerforming;
    BaseUnitAction::OnEnd();
    SubscribeAvatar(false);
    if (Unit* unit = _controlledUnit.Get(); unit && interrupted)
        unit->UnitAttacking(false, UnitAttackAnimation::Default);
}

// The callbacks are built anew on each call, so removal depends on binding the same object and
// methods as adding did. A signal added to one branch needs its counterpart in the other, or it
// would go on calling an ended action.
void Attack::SubscribeAvatar(bool subscribe) {
    quarnis::AvatarConfig* avatar = _avatarConfig.Get();
    if (!avatar) return;
    const Timed started = Timed::Bind(this, &Attack::StartAttack);
    const Trigger stopped = Trigger::Bind(this, &Attack::StopAttack);
    const Trigger target = Trigger::Bind(this, &Attack::UpdateTarget);
    const Trigger prepared = Trigger::Bind(this, &Attack::PrepareAttack);
    if (subscribe) {
        avatar->AttackStarted().AddListener(started);
        avatar->AttackStopped().AddListener(stopped);
        avatar->FindTarget().AddListener(target);
        avatar->AttackPrepared().AddListener(prepared);
    } else {
        avatar->AttackStarted().RemoveListener(started);
        avatar->AttackStopped().RemoveListener(stopped);
        avatar->FindTarget().RemoveListener(target);
        avatar->AttackPrepared().RemoveListener(prepared);
    }
    SubscribePerformStopped(subscribe);
}

void Attack::SubscribePerformStopped(bool subscribe) {
    quarnis::AvatarConfig* avatar = _avatarConfig.Get();
    if (!avatar) return;
    const Trigger stop = Trigger::Bind(this, &Attack::PrepareStopPerforming);
    if (subscribe) {
        avatar->PerformStopped().AddListener(stop);
    } else {
        avatar->PerformStopped().RemoveListener(stop);
    }
}

// Stores a position, not the unit, so shots go where the target stood at the last update. If the
// target's transform has gone, the last known position stays.
void Attack::UpdateTarget() {
    if (engine::Transform* target = _targetTransform.Get()) _target = target->Position();
}

void Attack::StartAttack(std::optional<float> /*time*/) {
    // By default the position from the start of the attack, or from the latest FindTarget signal,
    // is used, which lets a player dodge. FindTargetOnPerform aims at the moment of the shot
    // instead.
    if (FindTargetOnPerform.Value() || !_target) UpdateTarget();
    quarnis::Weapon* weapon = _weapon.Get();
    if (!weapon) return;
    if (_target) {
        weapon->Attack(*_target);
    } else {
        // With no position at all the weapon is still fired, through its form without a target.
        weapon->Attack();
    }
}

void Attack::PrepareAttack() {
    if (quarnis::Weapon* weapon = _weapon.Get()) weapon->PrepareAttack();
}

void Attack::StopAttack() {
    if (quarnis::Weapon* weapon = _weapon.Get()) weapon->StopAttack();
}

void Attack::EnsureStopAttackRoutine() {
    // The scheduler is asked because a set handle proves nothing: the routine's early return
    // leaves it set.
    if (engine::RoutineScheduler::IsRunning(_stopAttackCtr)) return;
    _stopAttackCtr = StartRoutine(StopAttackRoutine());
}

void Attack::RestartStopAttackRoutine() {
    StopRoutine(_stopAttackCtr);
    _stopAttackCtr = StartRoutine(StopAttackRoutine());
}

// With both waits on and a clip of 0.8 seconds, it passes the end of the frame, waits 0.8 seconds,
// then checks the weapon once a frame until it is idle. With neither, ending the action is left to
// the avatar's stop signal.
engine::Routine Attack::StopAttackRoutine() {
    const bool waitForAnimation = WaitForEndOfAnimation.Value();
    const bool waitForAttack = WaitForEndOfAttack.Value();
    if (!waitForAnimation && !waitForAttack) co_return;
    co_await engine::EndOfFrame{};
    if (waitForAnimation) {
        const engine::Seconds clip{_attackAnimTime};
        co_await clip;
    }
    if (waitForAttack) {
        // A weapon destroyed during the wait ends the loop too, so the action cannot hang on it.
        while (quarnis::Weapon* weapon = _weapon.Get()) {
            if (!weapon->IsAttacking()) break;
            co_await engine::NextFrame{};
        }
    }
    // Done: the stop below must not stop this routine from inside itself.
    _stopAttackCtr = {};
    PrepareStopPerforming();
}

void Attack::PrepareStopPerforming() {
    BaseUnitAction::PrepareStopPerforming();
    if (Unit* unit = _controlledUnit.Get()) unit->UnitAttacking(false, UnitAttackAnimation::Default);
}

// Clearing the stored position keeps the next attack from aiming at this one's target when it
// begins without one.
void Attack::StopPerforming() {
    StopRoutine(_animTimeCtr);
    _animTimeCtr = {};
    StopRoutine(_stopAttackCtr);
    _stopAttackCtr = {};
    _target.reset();
    BaseUnitAction::StopPerforming();
}

engine::Vector3 Attack::UnitPosition() const {
    const Unit* unit = _controlledUnit.Get();
    return unit ? unit->GetTransform()->Position() : engine::Vector3();
}

std::optional<engine::Vector3> Attack::PlayerPosition() const {
    IGameLevelManager* level = Service<IGameLevelManager>();
    APlayer* player = level ? level->Player() : nullptr;
    if (!player) return std::nullopt;
    return player->GetTransform()->Position();
}

// The node's own z is replaced, so only x and y come from the graph. An offset of 0.5 gives z =
// -0.5, and without a level z is 0.
engine::Vector3 Attack::FloorNavPoint(engine::Vector3 point) {
    engine::Vector3 nav = AIUnitMovement::GetNearestNavPoint(point);
    IGameLevelManager* level = Service<IGameLevelManager>();
    nav.z = level ? -level->GetUnitSpawnOffset(UnitType::None) : 0.0f;
    return nav;
}

// Both lambdas hold `value` by reference, so the caller must pass something that lives as long as
// the tween, such as a field, never a local. A negative duration is passed on as 0.
platform::tween::Tween Attack::TweenMove(engine::Vector3& value, engine::Vector3 end, float duration,
                                         platform::tween::TweenCallback update,
                                         platform::tween::TweenCallback complete) {
    platform::tween::Tween move = platform::tween::Tweens::To<engine::Vector3>(
        [&value] { return value; }, [&value](engine::Vector3 p) { value = p; }, end, duration > 0.0f ? duration : 0.0f);
    // The tree owns this action and the value: the tween dies with it.
    move.SetEase(platform::tween::Ease::InOutCubic)
        .SetTarget(Tree())
        .OnUpdate(std::move(update))
        .OnComplete(std::move(complete));
    return move;
}

// The unit is placed before the agent is asked for its position. An agent takes the rotation
// through FinalizeMovement; only a unit without one has its transform turned directly. The
// action's stop is prepared before the weapon is stopped.
void Attack::ArriveAt(engine::Vector3 destination, engine::Quaternion rotation) {
    if (Unit* unit = _controlledUnit.Get()) {
        unit->GetTransform()->SetPosition(destination);
        if (AIUnitMovement* agent = _unitMovement.Get()) {
            agent->FinalizeMovement(agent->Position(), rotation);
        } else {
            unit->GetTransform()->SetRotation(rotation);
        }
    }
    PrepareStopPerforming();
    if (quarnis::Weapon* weapon = _weapon.Get()) weapon->StopAttack();
}

} // namespace quarnis
