/*
 * OnStart fixes the destination, and StartAttack records where the unit stands and faces, then
 * starts a tween on _position. Step carries each tweened position over to the unit, and Arrive
 * settles it at the destination. The tween's callbacks use the task's members, so OnEnd kills it
 * before the base ends the attack.
 */
#include "combat/enemies/SlideAttack.h"

#include "combat/enemies/KnockbackStep.h"

#include "engine/core/Random.h"

namespace quarnis {

void SlideAttack::OnStart() {
    Attack::OnStart();
    _destination = FindDestination();
    SubscribePerformStopped(false);
}

void SlideAttack::OnEnd() {
    _slideTweener.Kill();
    Attack::OnEnd();
}

engine::Vector3 SlideAttack::FindDestination() const {
    const engine::Vector3 own = UnitPosition();
    // Stays the unit's own position when there is neither an override nor a player character.
    engine::Vector3 destination = own;
    if (OverrideTarget.Value()) {
        destination = TargetOverride.Value();
    } else if (const std::optional<engine::Vector3> player = PlayerPosition()) {
        // From x = 0 with the player character at x = 4, the destination is x = 6.
        destination = *player + (*player - own) * 0.5f;
    }
    if (RandomDistance.Value()) {
        const float distance = engine::Random::Range(MinRandomDistance.Value(), MaxRandomDistance.Value());
        // Keeps the direction and replaces the length: a destination 6 away becomes 5 away for a
        // drawn distance of 5.
        destination = own + (destination - own).Normalized() * distance;
    }
    return FloorNavPoint(destination);
}

void SlideAttack::StartAttack(std::optional<float> time) {
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    // A new variable of the task's own: a tree variable bound here is not written.
    if (time) SlideTime = *time;
    const engine::Vector3 begin = UnitPosition();
    const AIUnitMovement* agent = _unitMovement.Get();
    _startRotation = agent ? agent->Rotation() : unit->GetTransform()->Rotation();
    if (quarnis::Weapon* weapon = _weapon.Get()) weapon->Attack(begin);
    // A second attack event during a slide would otherwise leave two tweens driving _position.
    _slideTweener.Kill();
    _position = begin;
    // A time before the attack event (a stop event placed earlier) slides at once.
    const float duration = SlideTime.Value() > 0.0f ? SlideTime.Value() : 0.0f;
    _slideTweener = TweenMove(
        _position, _destination, duration, [this] { Step(); }, [this] { Arrive(); });
}

void SlideAttack::Step() {
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    KnockbackStep(_unitMovement.Get(), *unit, _position, _startRotation);
    unit->GetTransform()->SetRotation(_startRotation);
}

void SlideAttack::Arrive() {
    ArriveAt(_destination, _startRotation);
    _slideTweener.Kill();
}

} // namespace quarnis
