/*
 * Enables the animator on the same object when the view shows and disables it when the view hides.
 * The reference is filled in Awake, renewed by Animator when it has gone, and dropped on
 * destruction.
 */
#include "visuals/animation/TransformAnimatorUltimateBehaviour.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

using Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;

ENGINE_REGISTER_TYPE(TransformAnimatorUltimateBehaviour, "Quarnis.TransformAnimatorUltimateBehaviour", "Quarnis",
                     AViewBehaviour);

TransformAnimatorUltimate* TransformAnimatorUltimateBehaviour::Animator() {
    // Covers an animator that was added after Awake or destroyed and replaced since; if the lookup
    // fails too, callers get null.
    if (ObjectExtensions::IsNullOrDestroyed(_lumetraComponent))
        _lumetraComponent = GetSceneObject()->GetComponent<TransformAnimatorUltimate>();
    return ObjectExtensions::IsNullOrDestroyed(_lumetraComponent) ? nullptr : _lumetraComponent.Get();
}

void TransformAnimatorUltimateBehaviour::Awake() {
    _lumetraComponent = GetSceneObject()->GetComponent<TransformAnimatorUltimate>();
    AViewBehaviour::Awake();
}

void TransformAnimatorUltimateBehaviour::OnShow() {
    // Without an animator the view still shows, as the base call does not depend on it.
    if (TransformAnimatorUltimate* animator = Animator()) animator->SetEnabled(true);
    AViewBehaviour::OnShow();
}

void TransformAnimatorUltimateBehaviour::OnHide() {
    if (TransformAnimatorUltimate* animator = Animator()) animator->SetEnabled(false);
    AViewBehaviour::OnHide();
}

void TransformAnimatorUltimateBehaviour::OnDestroy() {
    _lumetraComponent = nullptr;
    AViewBehaviour::OnDestroy();
}

} // namespace quarnis
