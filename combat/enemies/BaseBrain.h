#pragma once
// The brain of an enemy: holds its unit, movement agent and behaviour tree together. It keeps tree and
// movement off until the room plays, starts them after the unit's start delay, pauses them while the
// unit is stunned, stops them when it dies or the room is cleared, scales the speed, drives the walk
// animation speed and plays the knockback slide.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace platform::behaviour {
class BehaviourTree;
}

namespace quarnis {

class AIUnitMovement;
class AttackManager;
class IGameLevelManager;
class Unit;

class BaseBrain : public engine::ScriptBehaviour {
public:
    // The slide's current value and its brain.
    struct KnockbackSlide {
        engine::Vector3 position;
        BaseBrain* brain = nullptr;
    };

    // Starts the delayed start when the object is active in the hierarchy; else nothing.
    virtual void Initialize();
    virtual void OnUnitDied() {}
    virtual void StopMovementAndBehavior();
    virtual void PauseMovementAndBehavior();
    virtual void UnpauseMovementAndBehavior();
    virtual void ChangeMovementMultiplier(float multiplier);
    void PerformKnockback(float strength);

    Unit* ControlledUnit() const;
    AIUnitMovement* Movement() const;
    platform::behaviour::BehaviourTree* Behavior() const;
    bool IsKnockbackPlaying() const { return _fakeKnockbackTweener.IsActive(); }

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    engine::Routine DelayedStart();

private:
    // The once-subscription to the run's start of play: it removes itself before it initializes, so
    // that it can also be removed before it ran.
    void OnStartGamePlay();
    void StopWaitingForGamePlay();
    void SlideStep();
    void SlideDone() { _fakeKnockbackTweener = {}; }

    engine::Ref<Unit> controlledUnit;
    engine::Ref<AIUnitMovement> movement;
    engine::Ref<platform::behaviour::BehaviourTree> behavior;
    platform::tween::Tween _fakeKnockbackTweener;
    KnockbackSlide _slide;
    IGameLevelManager* _gameLevelManager = nullptr;
    AttackManager* _attackManager = nullptr;
};

} // namespace quarnis
