/*
 * Turns a target between the Euler angles StartState and EndState in its parent's space. The
 * setters write the angles directly, and Animate returns a tween towards EndState. RequireTarget
 * comes first in each, so a target that is not alive throws invalid_argument.
 */
#include "view/windows/animations/WindowTweenRotateAnimation.h"

#include "view/windows/animations/WindowTweenTargets.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenRotateAnimation, "Vanto.Windows.Animations.WindowTweenRotateAnimation", "Vanto",
                     AWindowTweenTransformAnimation);

// RotateMode matters only here, since it governs how the tween turns; the setters ignore it.
platform::tween::Tween WindowTweenRotateAnimation::Animate(engine::SceneObject* target, float duration) {
    engine::SceneObject& object = WindowTweenTargets::RequireTarget(target, kKind);
    return platform::tween::TransformTweens::LocalRotate(object.GetTransform(), EndState, duration, RotateMode);
}

void WindowTweenRotateAnimation::SetToStartState(engine::SceneObject* target) {
    WindowTweenTargets::RequireTarget(target, kKind).GetTransform()->SetLocalEulerAngles(StartState);
}

void WindowTweenRotateAnimation::SetToEndState(engine::SceneObject* target) {
    WindowTweenTargets::RequireTarget(target, kKind).GetTransform()->SetLocalEulerAngles(EndState);
}

} // namespace quarnis
