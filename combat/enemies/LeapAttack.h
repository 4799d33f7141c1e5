#pragma once
// An attack that leaps at the player character: the landing point, found at the start, lies between
// the unit and the player character (or TargetOverride) with a random ring offset, on the nearest
// node. The clip's run-up event moves the unit linearly towards it over the event's time, and its
// jump event arcs it there (JumpHeight at half the air time) with its shadow on the floor line. One
// run-up and one jump event are taken per start.

#include "combat/enemies/Attack.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace quarnis {

class LeapAttack : public Attack {
public:
    platform::behaviour::SharedSceneObject Shadow;
    platform::behaviour::SharedFloat JumpHeight = 3.0f;
    SharedParticleSystem JumpUpEffect;
    platform::behaviour::SharedBool OverrideTarget = false;
    platform::behaviour::SharedVector3 TargetOverride;
    platform::behaviour::SharedFloat RandomInnerRadius = 1.0f;
    platform::behaviour::SharedFloat RandomOuterRadius = 2.0f;

    void OnStart() override;
    void OnEnd() override;
    void StopPerforming() override;

    // Virtual slots after Attack's, in order: nothing without a time.
    virtual void JumpUp(std::optional<float> airTime);
    virtual void RunToJump(std::optional<float> time);

    const std::optional<engine::Vector3>& Destination() const { return _destination; }
    engine::Vector3 FindLandingPoint() const;

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("Shadow", Shadow);
        v("JumpHeight", JumpHeight);
        v("JumpUpEffect", JumpUpEffect);
        v("OverrideTarget", OverrideTarget);
        v("TargetOverride", TargetOverride);
        v("RandomInnerRadius", RandomInnerRadius);
        v("RandomOuterRadius", RandomOuterRadius);
    }

private:
    void SubscribeJump(bool subscribe);
    void OnJumped(std::optional<float> airTime);
    void OnRanToJump(std::optional<float> time);
    engine::Routine Jump(float airTime);

    engine::Ref<engine::ParticleSystem> _jumpFx;
    platform::tween::Tween _runToJumpTween;
    engine::RoutineHandle _jumpCtr;
    std::optional<engine::Vector3> _destination;
};

} // namespace quarnis
