/*
 * Scales a target between StartState and EndState, both local scales. The setters apply their
 * value at once and Animate returns a tween towards EndState. Each first calls RequireTarget,
 * which throws invalid_argument for a target that is not alive.
 */
#include "view/windows/animations/WindowTweenScaleAnimation.h"

#include "view/windows/animations/WindowTweenTargets.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenScaleAnimation, "Vanto.Windows.Animations.WindowTweenScaleAnimation", "Vanto",
                     AWindowTweenTransformAnimation);

// StartState plays no part in the tween; the target has to be put there beforehand by
// SetToStartState.
platform::tween::Tween WindowTweenScaleAnimation::Animate(engine::SceneObject* target, float duration) {
    engine::SceneObject& object = WindowTweenTargets::RequireTarget(target, kKind);
    return platform::tween::TransformTweens::Scale(object.GetTransform(), EndState, duration);
}

void WindowTweenScaleAnimation::SetToStartState(engine::SceneObject* target) {
    WindowTweenTargets::RequireTarget(target, kKind).GetTransform()->SetLocalScale(StartState);
}

void WindowTweenScaleAnimation::SetToEndState(engine::SceneObject* target) {
    WindowTweenTargets::RequireTarget(target, kKind).GetTransform()->SetLocalScale(EndState);
}

} // namespace quarnis
