/*
 * Moves a target between StartState and EndState, both positions relative to its parent. The
 * setters place it at once and Animate returns a tween towards EndState. RequireTarget guards each
 * of them by throwing invalid_argument for a target that is not alive.
 */
#include "view/windows/animations/WindowTweenTranslateAnimation.h"

#include "view/windows/animations/WindowTweenTargets.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenTranslateAnimation, "Vanto.Windows.Animations.WindowTweenTranslateAnimation", "Vanto",
                     AWindowTweenTransformAnimation);

// The tween is given EndState alone, so SetToStartState has to come first when the move should
// begin at StartState.
platform::tween::Tween WindowTweenTranslateAnimation::Animate(engine::SceneObject* target, float duration) {
    engine::SceneObject& object = WindowTweenTargets::RequireTarget(target, kKind);
    return platform::tween::TransformTweens::LocalMove(object.GetTransform(), EndState, duration, false);
}

void WindowTweenTranslateAnimation::SetToStartState(engine::SceneObject* target) {
    WindowTweenTargets::RequireTarget(target, kKind).GetTransform()->SetLocalPosition(StartState);
}

void WindowTweenTranslateAnimation::SetToEndState(engine::SceneObject* target) {
    WindowTweenTargets::RequireTarget(target, kKind).GetTransform()->SetLocalPosition(EndState);
}

} // namespace quarnis
