/*
 * Moves a target's rect transform between StartState and EndState, taken as anchored 3D positions.
 * The two setters jump straight to their value, while Animate returns a tween towards EndState.
 * All three go through RectOf, so an unusable target throws before anything moves.
 */
#include "view/windows/animations/WindowTweenAnchoredPos3DAnimation.h"

#include "view/windows/animations/WindowTweenTargets.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenAnchoredPos3DAnimation, "Vanto.Windows.Animations.WindowTweenAnchoredPos3DAnimation",
                     "Vanto", AWindowTweenTransformAnimation);

namespace {

// Fails in two ways: RequireTarget throws invalid_argument for a target that is not alive, and the
// cast throws InvalidCastException for an object whose transform is of another type.
engine::RectTransform& RectOf(engine::SceneObject* target) {
    engine::SceneObject& object = WindowTweenTargets::RequireTarget(target, WindowTweenAnchoredPos3DAnimation::kKind);
    auto* rect = dynamic_cast<engine::RectTransform*>(object.GetTransform());
    if (rect == nullptr) {
        throw engine::InvalidCastException("[" + std::string(WindowTweenAnchoredPos3DAnimation::kKind) + "] '" +
                                           object.Name() + "' has no RectTransform");
    }
    return *rect;
}

} // namespace

// StartState is not handed to the tween, so a caller wanting the full path has to call
// SetToStartState first.
platform::tween::Tween WindowTweenAnchoredPos3DAnimation::Animate(engine::SceneObject* target, float duration) {
    return platform::tween::RectTransformTweens::AnchorPos3D(&RectOf(target), EndState, duration, false);
}

void WindowTweenAnchoredPos3DAnimation::SetToStartState(engine::SceneObject* target) {
    RectOf(target).SetAnchoredPosition3D(StartState);
}

void WindowTweenAnchoredPos3DAnimation::SetToEndState(engine::SceneObject* target) {
    RectOf(target).SetAnchoredPosition3D(EndState);
}

} // namespace quarnis
