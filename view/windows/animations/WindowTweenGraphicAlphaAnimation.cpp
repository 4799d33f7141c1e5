/*
 * Fades one UI graphic by changing the alpha of its colour between StartAlpha and EndAlpha.
 * Animate returns a tween towards EndAlpha, while the setters apply their value at once through
 * SetAlpha. GraphicOf throws invalid_argument when the target or its graphic is missing.
 */
#include "view/windows/animations/WindowTweenGraphicAlphaAnimation.h"

#include "view/windows/animations/WindowTweenTargets.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/GraphicTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenGraphicAlphaAnimation, "Vanto.Windows.Animations.WindowTweenGraphicAlphaAnimation",
                     "Vanto", AWindowTweenAnimation);

namespace {

engine::Graphic& GraphicOf(engine::SceneObject* target) {
    return WindowTweenTargets::RequireComponent<engine::Graphic>(target, WindowTweenGraphicAlphaAnimation::kKind,
                                                                 "Graphic");
}

// The colour is read, changed and written back as a whole because alpha is one of its fields: (1,
// 0.5, 0, 1) with alpha 0 becomes (1, 0.5, 0, 0).
void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace

platform::tween::Tween WindowTweenGraphicAlphaAnimation::Animate(engine::SceneObject* target, float duration) {
    return platform::tween::GraphicTweens::Fade(&GraphicOf(target), EndAlpha, duration);
}

void WindowTweenGraphicAlphaAnimation::SetToStartState(engine::SceneObject* target) {
    SetAlpha(GraphicOf(target), StartAlpha);
}

void WindowTweenGraphicAlphaAnimation::SetToEndState(engine::SceneObject* target) {
    SetAlpha(GraphicOf(target), EndAlpha);
}

} // namespace quarnis
