/*
 * Turns two timed clip events into movement of the unit's transform. OnStart subscribes and picks
 * the landing point; the run-up event starts a tween towards that point, and the jump event kills
 * the tween and starts a routine that moves the body along an arc to the same point. Both share
 * _destination, which a finished jump clears. Tween and routine each write the position, so the
 * two must not run together.
 */
#include "combat/enemies/LeapAttack.h"

#include "core/extensions/FloatMathUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

namespace {
using Timed = AvatarConfig::TimedSignal::Callback;
} // namespace

void LeapAttack::OnStart() {
    Attack::OnStart();
    // Only a leap that attacks listens for its run-up and jump.
    if (!_isPerforming) return;
    SubscribeJump(true);
    _jumpFx = JumpUpEffect.Value().Get();
    _destination = FindLandingPoint();
}

void LeapAttack::OnEnd() {
    _runToJumpTween.Kill();
    SubscribeJump(false);
    Attack::OnEnd();
}

void LeapAttack::StopPerforming() {
    Attack::StopPerforming();
    // The tween runs apart from the jump routine, so each has to be stopped by itself.
    _runToJumpTween.Kill();
    StopRoutine(_jumpCtr);
    _jumpCtr = {};
}

// Listeners that take themselves off when called, so that one event of each is used per start and
// none is left behind when the action ends without them.
void LeapAttack::SubscribeJump(bool subscribe) {
    quarnis::AvatarConfig* avatar = _avatarConfig.Get();
    if (!avatar) return;
    const Timed jumped = Timed::Bind(this, &LeapAttack::OnJumped);
    const Timed ran = Timed::Bind(this, &LeapAttack::OnRanToJump);
    if (subscribe) {
        avatar->Jumped().AddListener(jumped);
        avatar->RanToJump().AddListener(ran);
    } else {
        avatar->Jumped().RemoveListener(jumped);
        avatar->RanToJump().RemoveListener(ran);
    }
}

// An event without a time still takes the listener off, so it uses up the start's one jump
// although JumpUp then does nothing.
void LeapAttack::OnJumped(std::optional<float> airTime) {
    if (quarnis::AvatarConfig* avatar = _avatarConfig.Get())
        avatar->Jumped().RemoveListener(Timed::Bind(this, &LeapAttack::OnJumped));
    JumpUp(airTime);
}

void LeapAttack::OnRanToJump(std::optional<float> time) {
    if (quarnis::AvatarConfig* avatar = _avatarConfig.Get())
        avatar->RanToJump().RemoveListener(Timed::Bind(this, &LeapAttack::OnRanToJump));
    RunToJump(time);
}

// Aims half a unit short of the target on the unit's side, then adds the ring offset: from (0, 0)
// to a target at (4, 0), the base point is (3.5, 0). Without an override or a player character the
// target is the unit's own place.
engine::Vector3 LeapAttack::FindLandingPoint() const {
    const engine::Vector3 own = UnitPosition();
    engine::Vector3 target = own;
    if (OverrideTarget.Value()) {
        target = TargetOverride.Value();
    } else if (const std::optional<engine::Vector3> player = PlayerPosition()) {
        target = *player;
    }
    const engine::Vector3 away = (own - target).Normalized();
    const engine::Vector3 ring =
        Utils::FloatMathUtils::RandomBetweenRadius2D(RandomInnerRadius.Value(), RandomOuterRadius.Value());
    return FloorNavPoint(target + away * 0.5f + ring);
}

void LeapAttack::RunToJump(std::optional<float> time) {
    if (!time) return;
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    // This fallback is stored, so the jump that follows lands there too.
    if (!_destination) _destination = UnitPosition();
    _runToJumpTween.Kill();
    // A stop event placed before the run-up gives a negative time: the run-up is then instant.
    _runToJumpTween =
        platform::tween::TransformTweens::Move(unit->GetTransform(), *_destination, std::max(*time, 0.0f));
    _runToJumpTween.SetEase(platform::tween::Ease::Linear);
}

void LeapAttack::JumpUp(std::optional<float> airTime) {
    if (!airTime) return;
    _runToJumpTween.Kill();
    StopRoutine(_jumpCtr);
    _jumpCtr = StartRoutine(Jump(*airTime));
}

engine::Routine LeapAttack::Jump(float airTime) {
    if (engine::ParticleSystem* fx = _jumpFx.Get()) fx->Play();
    Unit* unit = _controlledUnit.Get();
    if (!unit) co_return;
    engine::Transform* body = unit->GetTransform();
    const engine::Vector3 start = body->Position();
    if (!_destination) _destination = FindLandingPoint();
    const engine::Vector3 landing = *_destination;
    // No air time lands at once rather than dividing by it.
    float progress = airTime > 0.0f ? 0.0f : 2.0f;
    while (progress <= 1.0f) {
        // Added before use, so the last pass may overshoot 1: with an air time of 0.5 s and frames
        // of 0.2 s, progress runs 0.4, 0.8, 1.2. The clamp then holds the ground point at the
        // landing, and the max keeps the negative sine from sinking the body.
        progress += engine::Time::DeltaTime() / airTime;
        const float height = std::max(std::sin(progress * engine::Mathf::PI) * JumpHeight.Value(), 0.0f);
        const engine::Vector3 ground = start + (landing - start) * std::clamp(progress, 0.0f, 1.0f);
        body->SetPosition({ground.x, ground.y + height, ground.z - height});
        if (engine::SceneObject* shadow = Shadow.Value().Get()) shadow->GetTransform()->SetPosition(ground);
        co_await engine::NextFrame{};
        // The unit may be gone after the wait, and body would then point to a dead transform.
        if (!_controlledUnit) co_return;
    }
    body->SetPosition(landing);
    _destination.reset();
    if (engine::ParticleSystem* fx = _jumpFx.Get())
        if (fx->IsPlaying()) fx->Stop();
    _jumpCtr = {};
}

} // namespace quarnis
