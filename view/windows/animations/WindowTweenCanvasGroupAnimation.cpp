/*
 * Fades a whole canvas group between StartAlpha and EndAlpha. The setters write the alpha directly
 * and Animate returns a tween towards EndAlpha, with Group finding the component for all three.
 */
#include "view/windows/animations/WindowTweenCanvasGroupAnimation.h"

#include "view/windows/animations/WindowTweenTargets.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/tween/CanvasGroupTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenCanvasGroupAnimation, "Vanto.Windows.Animations.WindowTweenCanvasGroupAnimation",
                     "Vanto", AWindowTweenAnimation);

namespace {

// Looks the component up on each call and keeps no pointer to it. A missing target or canvas group
// throws invalid_argument with kKind in the text.
engine::CanvasGroup& Group(engine::SceneObject* target) {
    return WindowTweenTargets::RequireComponent<engine::CanvasGroup>(target, WindowTweenCanvasGroupAnimation::kKind,
                                                                     "CanvasGroup");
}

} // namespace

// Only EndAlpha reaches the tween; StartAlpha takes effect through SetToStartState alone.
platform::tween::Tween WindowTweenCanvasGroupAnimation::Animate(engine::SceneObject* target, float duration) {
    return platform::tween::CanvasGroupTweens::Fade(&Group(target), EndAlpha, duration);
}

void WindowTweenCanvasGroupAnimation::SetToStartState(engine::SceneObject* target) {
    Group(target).SetAlpha(StartAlpha);
}

void WindowTweenCanvasGroupAnimation::SetToEndState(engine::SceneObject* target) { Group(target).SetAlpha(EndAlpha); }

} // namespace quarnis
