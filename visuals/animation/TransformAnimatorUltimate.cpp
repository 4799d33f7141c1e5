#include "visuals/animation/TransformAnimatorUltimate.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

ENGINE_REGISTER_TYPE(TransformAnimatorUltimate,
                     "Lumetra.Framework.Animation.TransformAnimator.TransformAnimatorUltimate", "Lumetra",
                     engine::ScriptBehaviour);

void TransformAnimatorUltimate::Awake() {
    if (Target == nullptr) Target = GetTransform();
}

void TransformAnimatorUltimate::Play() {
    if (AnyChannelOn()) m_ActionOnPlay.Dispatch();
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
