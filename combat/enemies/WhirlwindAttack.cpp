/*
 * Moves the unit by tweening a separate position: StartAttack fixes the destination and start
 * rotation, Step carries each tweened position and a further turn to the unit, and Arrive finishes
 * at the destination with the start rotation restored.
 */
#include "combat/enemies/WhirlwindAttack.h"

#include "combat/enemies/KnockbackStep.h"

#include "engine/core/Time.h"

namespace quarnis {

void WhirlwindAttack::OnStart() {
    Attack::OnStart();
    SubscribePerformStopped(false);
}

void WhirlwindAttack::OnEnd() {
    // Killed before the base ends, so no further step moves the unit.
    _whirlWindTweener.Kill();
    Attack::OnEnd();
}

void WhirlwindAttack::StartAttack(std::optional<float> /*time*/) {
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    const engine::Vector3 begin = UnitPosition();
    const engine::Vector3 player = PlayerPosition().value_or(begin);
    // From x = 0 with the player at x = 4 the point is x = 6, which at speed 9 takes about 0.67 s.
    // Without a player it is the unit's own position, before FloorNavPoint.
    _destination = FloorNavPoint(player + (player - begin) * 0.5f);
    const AIUnitMovement* agent = _unitMovement.Get();
    _startRotation = agent ? agent->Rotation() : unit->GetTransform()->Rotation();
    if (quarnis::Weapon* weapon = _weapon.Get()) weapon->Attack(begin);
    const float speed = MoveSpeed.Value();
    // A speed that is not positive arrives at once.
    const float duration = speed > 0.0f ? engine::Vector3::Distance(begin, _destination) / speed : 0.0f;
    _whirlWindTweener.Kill();
    _position = begin;
    _whirlWindTweener = TweenMove(
        _position, _destination, duration, [this] { Step(); }, [this] { Arrive(); });
}

void WhirlwindAttack::Step() {
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    engine::Transform* body = unit->GetTransform();
    // At the default RotationSpeed of 3 this is 1500° a second, or 30° in a 0.02 s frame.
    const float degrees = engine::Time::DeltaTime() * kDegreesPerRotationSpeed * RotationSpeed.Value();
    body->SetRotation(body->Rotation() * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    // The agent would set back the turn with the start rotation; it keeps the whirl until arrival.
    KnockbackStep(_unitMovement.Get(), *unit, _position, body->Rotation());
}

void WhirlwindAttack::Arrive() {
    ArriveAt(_destination, _startRotation);
    _whirlWindTweener.Kill();
}

} // namespace quarnis
