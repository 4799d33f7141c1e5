/*
 * Plays a particle effect for a limited time, then hands its object back to a spawn pool. Both
 * public ways to play lead to Start, which places the object, plays the particles and arms the
 * single return routine. Meanwhile Update copies the target's position each frame.
 */
#include "meta/rewards/RewardSummaryEffect.h"

#include "combat/records/Pools.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "platform/spawnpool/SpawnPools.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(RewardSummaryEffect, "Quarnis.RewardSummaryEffect", "Quarnis", engine::ScriptBehaviour);

float RewardSummaryEffect::Duration() const {
    // With a minimum of 2 seconds, particles of 3.5 give 3.5; shorter or missing particles give 2.
    const engine::ParticleSystem* particles = effect.Get();
    return std::max(minDuration, particles != nullptr ? particles->Main().duration : 0.0f);
}

void RewardSummaryEffect::PlayOn(engine::Transform* target) { Start(target); }

void RewardSummaryEffect::Play() { Start(nullptr); }

void RewardSummaryEffect::Start(engine::Transform* target) {
    _attachTarget = target;
    if (target != nullptr) GetTransform()->SetPosition(target->Position());
    if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
    // A copy spawned again before it went back starts its time afresh.
    StopRoutine(_return);
    _return = StartRoutine(ReturnAfter(Duration()));
}

engine::Routine RewardSummaryEffect::ReturnAfter(float seconds) {
    const engine::Seconds wait{seconds};
    co_await wait;
    ReturnToPool();
}

void RewardSummaryEffect::ReturnToPool() {
    // Dropped first, so a copy reused through Play does not keep following its former slot.
    _attachTarget = nullptr;
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::SummaryEffectsPoolID);
    if (pool != nullptr && pool->Despawn(GetTransform())) return;
    GetSceneObject()->SetActive(false);
}

void RewardSummaryEffect::Update() {
    // The reference is resolved anew each frame, so the effect stays put once its target is gone.
    if (engine::Transform* target = _attachTarget.Get()) GetTransform()->SetPosition(target->Position());
}

} // namespace quarnis
