/*
 * Runs a spin tween and a volley of shots side by side: StartAttack replaces the running routine,
 * Spin starts the tween and then fires between waits, and StopPerforming ends both.
 */
#include "combat/enemies/SpinStarAttack.h"

#include "engine/routines/Waits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

void SpinStarAttack::StartAttack(std::optional<float> time) {
    EnsureStopAttackRoutine();
    StopRoutine(_attackCtr);
    _attackCtr = StartRoutine(Spin(time ? *time : kDefaultSpinTime));
}

engine::Routine SpinStarAttack::Spin(float time) {
    Unit* unit = _controlledUnit.Get();
    if (!unit) co_return;
    engine::Transform* body = unit->GetTransform();
    _rotateTweener.Kill();
    engine::Vector3 end = body->EulerAngles();
    end.z += kSpinDegrees;
    // FastBeyond360 keeps the full 359° turn; the shortest way to that angle would be 1°
    // backwards.
    _rotateTweener = platform::tween::TransformTweens::Rotate(body, end, time > 0.0f ? time : 0.0f,
                                                              platform::tween::RotateMode::FastBeyond360);
    _rotateTweener.SetEase(platform::tween::Ease::InOutQuad);
    const int attacks = NumberOfAttacks.Value();
    // With the defaults, 3 attacks over 1 s give 2 shots, each followed by a pause of 1/3 s. With
    // one attack or fewer nothing is fired.
    for (int i = 0; i < attacks - 1; ++i) {
        quarnis::Weapon* weapon = _weapon.Get();
        // Checked on each pass, since weapon or unit may have gone during the waits and body
        // belongs to the unit.
        if (!weapon || !_controlledUnit) break;
        weapon->Attack(body->Position() + body->Rotation() * engine::Vector3::Up());
        while (weapon->IsAttacking()) {
            co_await engine::NextFrame{};
            if (!_weapon) co_return;
        }
        const engine::Seconds pause{time / static_cast<float>(attacks)};
        co_await pause;
    }
    _attackCtr = {};
}

void SpinStarAttack::StopPerforming() {
    StopRoutine(_attackCtr);
    _attackCtr = {};
    Attack::StopPerforming();
    _rotateTweener.Kill();
}

} // namespace quarnis
