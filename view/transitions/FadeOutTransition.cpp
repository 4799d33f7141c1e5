#include "view/transitions/FadeOutTransition.h"

#include "view/transitions/ScreenTransitionUtils.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Image.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(FadeOutTransition, "Vanto.Screens.Transitions.FadeOutTransition", "Vanto", AScreenTransition);

void FadeOutTransition::SetAlpha(float alpha) {
    engine::Color color = Color;
    color.a = alpha;
    ScreenTransitionUtils::GetOrCreateImage()->SetColor(color);
}

engine::Routine FadeOutTransition::OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) {
    (void)oldScreen;
    engine::Image* image = ScreenTransitionUtils::GetOrCreateImage();
    image->SetSprite(OptionalSprite);
    image->SetEnabled(true);
    _overlayShown = true;
    SetAlpha(0.0f);
    float progress = 0.0f;
    ApplyEased apply = [this](float eased) { SetAlpha(eased); };
    engine::Routine loop = TimedLoop(progress, HideDuration, HidingEase, std::move(apply));
    while (loop.MoveNext()) co_await engine::NextFrame{};
}

engine::Routine FadeOutTransition::OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) {
    (void)newScreen;
    co_return;
}

engine::Routine FadeOutTransition::Animate(bool deactivateOnComplete) {
    (void)deactivateOnComplete;
    float progress = 0.0f;
    ApplyEased apply = [this](float eased) { SetAlpha(1.0f - eased); };
    engine::Routine loop = TimedLoop(progress, ShowDuration, ShowingEase, std::move(apply));
    while (loop.MoveNext()) co_await engine::NextFrame{};
    ScreenTransitionUtils::GetOrCreateImage()->SetEnabled(false);
    _overlayShown = false;
}

void FadeOutTransition::Cleanup() {
    if (_overlayShown) ScreenTransitionUtils::GetOrCreateImage()->SetEnabled(false);
    _overlayShown = false;
    AScreenTransition::Cleanup();
}

} // namespace quarnis
