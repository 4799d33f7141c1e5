/*
 * Drives a button's interactability and its transform's scale from one active flag. A tweened
 * change is dropped when the flag already has that value, while an immediate one is applied in any
 * case. _scaleTween keeps the latest tween so that it can be stopped on the next change or on
 * destruction.
 */
#include "meta/stagerewards/SelfScalingButton.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include "platform/tween/TransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SelfScalingButton, "Quarnis.SelfScalingButton", "Quarnis", AViewBehaviour);

void SelfScalingButton::SetActive(bool active, bool immediate) {
    if (!immediate && active == _active) return;
    _active = active;
    if (engine::Button* button = assignedButton.Get()) button->SetInteractable(active);
    // Stopped before either branch: a tween still running would go on writing its own scale over
    // the new one.
    _scaleTween.Kill();
    engine::Transform* transform = GetTransform();
    const float scale = active ? 1.0f : 0.0f;
    if (immediate) {
        transform->SetLocalScale(engine::Vector3(scale, scale, scale));
        return;
    }
    _scaleTween = platform::tween::TransformTweens::Scale(transform, scale, tweenTime);
    _scaleTween.SetEase(active ? inTweenEase : outTweenEase);
}

void SelfScalingButton::OnDestroy() {
    _scaleTween.Kill();
    AViewBehaviour::OnDestroy();
}

} // namespace quarnis
