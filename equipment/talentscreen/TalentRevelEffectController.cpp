/*
 * Restarts a particle system and runs a two-step scale tween on a glow image, keeping the tween in
 * _glow so that a new Play or the object's destruction can end it.
 */
#include "equipment/talentscreen/TalentRevelEffectController.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentRevelEffectController, "Quarnis.TalentRevelEffectController", "Quarnis",
                     engine::ScriptBehaviour);

void TalentRevelEffectController::Play() {
    if (engine::ParticleSystem* system = particle.Get()) {
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
    }
    engine::Image* glow = glowImage.Get();
    // The glow is optional: without it the particle plays alone.
    if (glow == nullptr) return;
    engine::Transform* transform = glow->GetTransform();
    // The old tween has to end before the scale is reset, or it would go on writing the same scale
    // as the new one.
    _glow.Kill();
    transform->SetLocalScale(engine::Vector3::Zero());
    using platform::tween::TransformTweens;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    sequence.Append(TransformTweens::Scale(transform, 1.0f, appearGlowTime).SetEase(appearGlowEase));
    sequence.Append(TransformTweens::Scale(transform, 0.0f, hideGlowTime).SetEase(hideGlowEase));
    // A Ref rather than the raw pointer, since the image may be gone when the callback runs.
    const engine::Ref<engine::Image> target = glow;
    sequence.AppendCallback([target] {
        if (engine::Image* image = target.Get()) image->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    });
    sequence.SetTarget(glow);
    _glow = sequence;
}

void TalentRevelEffectController::OnDestroy() {
    _glow.Kill();
    engine::ScriptBehaviour::OnDestroy();
}

} // namespace quarnis
