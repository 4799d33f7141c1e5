/*
 * Holds an enemy still until play begins, then releases its movement, behaviour tree and ready
 * flag. Awake subscribes to the unit and the level; the level's start signal leads through
 * Initialize to DelayedStart, which does the releasing. While the enemy lives, the brain matches
 * the walk animation to its speed, pauses or stops it on request, and turns knockback signals into
 * a short slide away from the player character.
 */
#include "combat/enemies/BaseBrain.h"

#include "combat/enemies/AIUnitMovement.h"
#include "combat/enemies/KnockbackStep.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"

#include "combat/attack/AttackManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace quarnis {

namespace {

using Trigger = base::signals::Signal<>::Callback;
using Strength = base::signals::Signal<float>::Callback;

} // namespace

Unit* BaseBrain::ControlledUnit() const { return controlledUnit.Get(); }
AIUnitMovement* BaseBrain::Movement() const { return movement.Get(); }
platform::behaviour::BehaviourTree* BaseBrain::Behavior() const { return behavior.Get(); }

// The listeners added here are taken off again in OnDestroy, so a new one needs its removal there.
// Ending with the unit not ready and the agent disabled keeps the enemy in place until
// DelayedStart.
void BaseBrain::Awake() {
    _gameLevelManager = Service<IGameLevelManager>();
    _attackManager = Service<AttackManager>();
    controlledUnit = GetComponent<Unit>();
    Unit* unit = controlledUnit.Get();
    if (unit) unit->KnockbackSignal.AddListener(Strength::Bind(this, &BaseBrain::PerformKnockback));
    behavior = GetComponent<platform::behaviour::BehaviourTree>();
    if (platform::behaviour::BehaviourTree* tree = behavior.Get()) tree->SetEnabled(true);
    movement = GetComponent<AIUnitMovement>();
    if (unit) unit->UnitPreparedToDie.AddListener(Trigger::Bind(this, &BaseBrain::OnUnitDied));
    if (_gameLevelManager)
        _gameLevelManager->StartGamePlay().AddListener(Trigger::Bind(this, &BaseBrain::OnStartGamePlay));
    if (unit) unit->SetReady(false);
    if (AIUnitMovement* agent = movement.Get()) agent->SetEnabled(false);
}

void BaseBrain::Start() {
    Unit* unit = controlledUnit.Get();
    // These units stop listening, so the level's start signal does not initialize them a second
    // time.
    if (!unit) return;
    // Units made during play are started by whoever made them.
    if (unit->SpawnType() == SpawnType::UnitSpawned || unit->SpawnType() == SpawnType::Divided)
        StopWaitingForGamePlay();
}

// It stops listening first, so a repeated signal cannot start the enemy twice.
void BaseBrain::OnStartGamePlay() {
    StopWaitingForGamePlay();
    Initialize();
}

// The service is looked up again and compared with the stored pointer, so a level that has been
// replaced or destroyed is never called through the old one. It can run more than once for the
// same brain.
void BaseBrain::StopWaitingForGamePlay() {
    // The run service may be gone before its rooms.
    if (IGameLevelManager* level = Service<IGameLevelManager>(); level && level == _gameLevelManager)
        level->StartGamePlay().RemoveListener(Trigger::Bind(this, &BaseBrain::OnStartGamePlay));
}

void BaseBrain::OnDestroy() {
    StopWaitingForGamePlay();
    if (Unit* unit = controlledUnit.Get()) {
        unit->KnockbackSignal.RemoveListener(Strength::Bind(this, &BaseBrain::PerformKnockback));
        unit->UnitPreparedToDie.RemoveListener(Trigger::Bind(this, &BaseBrain::OnUnitDied));
    }
    // The tween's callbacks capture this object, so it must not outlive it.
    _fakeKnockbackTweener.Kill();
}

void BaseBrain::Update() {
    AIUnitMovement* agent = movement.Get();
    Unit* unit = controlledUnit.Get();
    if (!agent || !unit) return;
    const engine::Vector3 v = agent->Velocity();
    // The ratio is 1 at full speed; moving at 1 with a maximum of 2 gives 0.5. Movement along z is
    // ignored.
    unit->SetupMoveAnimationSpeed(std::sqrt(v.x * v.x + v.y * v.y) / agent->MaxSpeed());
}

void BaseBrain::Initialize() {
    // On an inactive object the call is dropped, not postponed.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    StartRoutine(DelayedStart());
}

engine::Routine BaseBrain::DelayedStart() {
    co_await engine::NextFrame{};
    Unit* unit = controlledUnit.Get();
    if (!unit) co_return;
    if (!unit->IgnoreStartDelay()) {
        const engine::Seconds delay{unit->TotalDelayedStart()};
        co_await delay;
        // The unit may have been destroyed during the delay, so the pointer from before the wait
        // must not be used again.
        unit = controlledUnit.Get();
        if (!unit) co_return;
    }
    // The unit is put in position before its agent is enabled, so the agent does not begin from
    // the old place. The ready flag comes last, once everything it announces is running.
    unit->SetupPosition();
    if (AIUnitMovement* agent = movement.Get()) agent->SetEnabled(true);
    if (platform::behaviour::BehaviourTree* tree = behavior.Get()) tree->SetEnabled(true);
    unit->SetReady(true);
}

// The tree stays enabled during a pause; only the ready flag and the agent change.
// UnpauseMovementAndBehavior reverses both, though the dropped path does not come back.
void BaseBrain::PauseMovementAndBehavior() {
    if (Unit* unit = controlledUnit.Get()) unit->SetReady(false);
    if (AIUnitMovement* agent = movement.Get()) agent->ImmediatelyStop();
}

void BaseBrain::UnpauseMovementAndBehavior() {
    if (Unit* unit = controlledUnit.Get()) unit->SetReady(true);
    if (AIUnitMovement* agent = movement.Get()) agent->AllowMovement();
}

// Unlike a pause, this switches the tree off and leaves the ready flag alone. Unpausing does not
// switch the tree on again.
void BaseBrain::StopMovementAndBehavior() {
    if (platform::behaviour::BehaviourTree* tree = behavior.Get()) tree->SetEnabled(false);
    if (AIUnitMovement* agent = movement.Get()) agent->ImmediatelyStop();
}

void BaseBrain::ChangeMovementMultiplier(float multiplier) {
    if (AIUnitMovement* agent = movement.Get()) agent->ChangeMovementMultiplier(multiplier);
}

void BaseBrain::PerformKnockback(float strength) {
    Unit* unit = controlledUnit.Get();
    if (!unit) return;
    const engine::Vector3 own = unit->GetTransform()->Position();
    engine::Vector3 direction;
    if (_gameLevelManager)
        if (APlayer* player = _gameLevelManager->Player())
            direction = (player->GetTransform()->Position() - own).Normalized();
    unit->UnitKnockback();
    AIUnitMovement* agent = movement.Get();
    if (!agent) return;
    const float multiplier = _attackManager ? _attackManager->KnockbackMultiplier() : 0.4f;
    const float duration = _attackManager ? _attackManager->KnockbackDuration() : 0.1f;
    // The direction points at the player, so subtracting it pushes the unit away. With a
    // multiplier of 0.4 and a strength of 2 the goal lies 0.8 behind the unit, then moves to the
    // nearest walkable node so the slide does not end off the graph.
    const engine::Vector3 goal = AIUnitMovement::GetNearestNavPoint(own - direction * (multiplier * strength));
    // A hit during a slide still triggers the unit's knockback reaction, but the running slide
    // keeps its goal.
    if (_fakeKnockbackTweener.IsActive()) return;
    // The slide advances in each fixed step, after FixedUpdate and the 2D physics step, before the
    // frame's Update, so the agent's own step of that frame starts from the moved position.
    _slide = {own, this};
    _fakeKnockbackTweener = platform::tween::Tweens::To<engine::Vector3>(
        [this] { return _slide.position; }, [this](engine::Vector3 p) { _slide.position = p; }, goal, duration);
    _fakeKnockbackTweener.SetEase(platform::tween::Ease::OutExpo)
        .SetUpdate(platform::tween::UpdateKind::Fixed)
        .SetTarget(this)
        .OnUpdate([this] { SlideStep(); })
        .OnComplete([this] { SlideDone(); });
}

// The tween only changes the stored position; this step carries it over to the unit, passing the
// agent's present rotation so that the facing is not taken from the slide.
void BaseBrain::SlideStep() {
    AIUnitMovement* agent = movement.Get();
    Unit* unit = controlledUnit.Get();
    if (!agent || !unit) return;
    KnockbackStep(agent, *unit, _slide.position, agent->Rotation());
}

} // namespace quarnis
