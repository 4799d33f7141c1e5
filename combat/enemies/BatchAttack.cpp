/*
 * Fires a fan of shots from a routine that StartAttack launches and StopPerforming cuts short.
 * Volley fixes the base direction and the shot count once, then asks Aim for a point per shot, and
 * Aim turns the base by ShotAngle. The end of the volley does not itself end the action.
 */
#include "combat/enemies/BatchAttack.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

void BatchAttack::StartAttack(std::optional<float> /*time*/) {
    StopRoutine(_attackCtr);
    _attackCtr = StartRoutine(Volley());
}

void BatchAttack::StopPerforming() {
    StopRoutine(_attackCtr);
    _attackCtr = {};
    Attack::StopPerforming();
}

// From −30 to 30 with 3 shots the step is 60 / 2 = 30, giving −30, 0 and 30. From 0 to 360 with 4
// shots it is 360 / 4 = 90, giving 0, 90, 180 and 270; dividing by 3 would put the last shot on
// the first.
float BatchAttack::ShotAngle(int index) const {
    const int a = minRotation.Value();
    const int b = maxRotation.Value();
    const float low = static_cast<float>(std::min(a, b));
    const float spread = std::abs(static_cast<float>(std::max(a, b)) - low);
    const int count = NumberOfProjectiles.Value();
    float step = spread * 0.5f;
    if (count >= 2) step = a + b == 360 ? spread / static_cast<float>(count) : spread / static_cast<float>(count - 1);
    return low + step * static_cast<float>(index);
}

engine::Vector3 BatchAttack::Aim(engine::Vector3 base, int index) const {
    engine::Vector3 v = engine::Quaternion::Euler(0.0f, 0.0f, ShotAngle(index)) * base;
    if (RandomizeDistance.Value()) {
        v = v.Normalized() * engine::Random::Range(minDistance.Value(), maxDistance.Value());
    } else {
        // Both tests read the length before clamping.
        const float length = v.Magnitude();
        if (length < minDistance.Value()) v = v.Normalized() * minDistance.Value();
        if (length > maxDistance.Value()) v = v.Normalized() * maxDistance.Value();
    }
    // Scatter comes after the distance limits, so with a maximum of 20 and a radius of 2 an aim
    // can lie up to 22 away.
    engine::Vector3 aim = UnitPosition() + v;
    const float radius = RandomRadius.Value();
    if (radius > engine::Mathf::Epsilon) {
        const engine::Vector2 scatter = engine::Random::InsideUnitCircle();
        aim.x += scatter.x * radius;
        aim.y += scatter.y * radius;
    }
    return aim;
}

engine::Routine BatchAttack::Volley() {
    if (FindTargetOnPerform.Value()) UpdateTarget();
    const Unit* unit = _controlledUnit.Get();
    if (!unit) co_return;
    // Taken once, so later shots keep this direction even if the target moves, while Aim reads the
    // unit's position anew for each shot.
    const engine::Vector3 base = _target ? *_target - UnitPosition() : unit->GetTransform()->Forward();
    const int count = NumberOfProjectiles.Value();
    const bool inverted = InvertOrder.Value();
    for (int i = 0; i < count; ++i) {
        // Looked up per shot, because the weapon or the unit may go during a pause.
        quarnis::Weapon* weapon = _weapon.Get();
        if (!weapon || !_controlledUnit) break;
        weapon->Attack(Aim(base, inverted ? count - i - 1 : i));
        // With no positive pause the loop never yields, so the whole batch leaves in one frame.
        const float pause = TimeBetweenShots.Value();
        if (pause > 0.0f) {
            const engine::Seconds wait{pause};
            co_await wait;
        }
    }
    _attackCtr = {};
}

} // namespace quarnis
