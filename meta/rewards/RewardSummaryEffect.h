#pragma once
// The pooled sparkle of a revealed reward slot: it plays its particles, follows its slot while it has
// one, and goes back to the "SummaryEffects" pool after the larger of its minimum duration and its
// particles' duration (game time).

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace quarnis {

class RewardSummaryEffect : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::ParticleSystem> effect;
    float minDuration = 2.0f;

    float Duration() const;
    // Follows the target until it returns to the pool.
    void PlayOn(engine::Transform* target);
    // Plays where it stands.
    void Play();
    // Into the pool (deactivated when no pool took it); the target is dropped.
    void ReturnToPool();
    engine::Transform* AttachTarget() const { return _attachTarget.Get(); }

    template <class V>
    void Fields(V& v) {
        v("effect", effect);
        v("minDuration", minDuration);
    }

protected:
    void Update() override;

private:
    void Start(engine::Transform* target);
    engine::Routine ReturnAfter(float seconds);

    engine::Ref<engine::Transform> _attachTarget;
    engine::RoutineHandle _return;
};

} // namespace quarnis
