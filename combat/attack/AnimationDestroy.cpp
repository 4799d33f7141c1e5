/*
 * Works out how long a hit effect lives each time it is enabled. With pooling the time is known at
 * once from the clip list; without it, a routine reads the animator's current state and schedules
 * the destruction. The spawn and despawn callbacks drive only the animator, and a lost animator
 * just shortens the time or skips the triggers.
 */
#include "combat/attack/AnimationDestroy.h"

#include "combat/attack/HitPools.h"

#include "engine/core/DelayedDestroy.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/routines/Waits.h"

namespace quarnis {

float AnimationDestroy::AnimationLength(std::string_view animName) const {
    engine::Animator* animator = _animatorRef.Get();
    if (!animator || !animator->Controller()) return 0.0f;
    for (const auto& clip : animator->Controller()->AnimationClips())
        if (clip && clip->Name() == animName) return clip->Length();
    return 0.0f;
}

void AnimationDestroy::OnEnable() {
    if (!_pooling) {
        StartRoutine(DestroyAfterCurrentState());
        return;
    }
    // The delay belongs to a named animation only.
    const float time = _animationName.empty() ? kUnnamedAnimationTime : AnimationLength(_animationName) + _delay;
    // A 0.5 s clip with a _delay of 0.2 returns after 0.7 s; a name that matches no clip counts as
    // 0, leaving _delay alone.
    ReturnToHitPool(*this, IsPlayer, time);
}

// An animator enters its state at its first step of the frame: the state is read at the end of it.
engine::Routine AnimationDestroy::DestroyAfterCurrentState() {
    co_await engine::EndOfFrame{};
    engine::Animator* animator = _animatorRef.Get();
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    engine::Destroy(GetSceneObject(), length + _delay);
}

void AnimationDestroy::OnSpawned(platform::spawnpool::SpawnPool&) {
    engine::Animator* animator = _animatorRef.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    // OnDespawned sets STOP on an animator it has just disabled, so that trigger may still be
    // pending; clearing it first keeps it from competing with START.
    animator->ResetTrigger(STOP);
    animator->SetTrigger(START);
}

void AnimationDestroy::OnDespawned(platform::spawnpool::SpawnPool&) {
    engine::Animator* animator = _animatorRef.Get();
    if (!animator) return;
    animator->SetEnabled(false);
    animator->SetTrigger(STOP);
}

} // namespace quarnis
