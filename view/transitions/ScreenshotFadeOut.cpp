/*
 * Holds a screenshot of the old screen in the shared raw overlay while the screens are swapped,
 * then lowers its alpha until the new screen shows through. _screenshotTexture links the steps: it
 * is set when the old screen closes and given up at the end of Animate or, if that did not get
 * there, in Cleanup.
 */
#include "view/transitions/ScreenshotFadeOut.h"

#include "view/transitions/ScreenTransitionUtils.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenshotFadeOut, "Vanto.Screens.Transitions.ScreenshotFadeOut", "Vanto", AScreenTransition);

engine::Routine ScreenshotFadeOut::OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) {
    (void)oldScreen;
    engine::Color color = Color;
    color.a = 1.0f;
    _screenshotTexture = ScreenTransitionUtils::ShowScreenshot(DownSample, ScreenshotIgnoresLayers, color);
    co_return;
}

engine::Routine ScreenshotFadeOut::OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) {
    (void)newScreen;
    co_return;
}

engine::Routine ScreenshotFadeOut::Animate(bool deactivateOnComplete) {
    (void)deactivateOnComplete;
    float progress = 0.0f;
    ApplyEased apply = [this](float eased) {
        engine::Color color = Color;
        // Color's own alpha plays no part: eased 0.25 gives alpha 0.75.
        color.a = 1.0f - eased;
        ScreenTransitionUtils::GetOrCreateRawImage()->SetColor(color);
    };
    engine::Routine loop = TimedLoop(progress, ShowDuration, ShowingEase, std::move(apply));
    while (loop.MoveNext()) co_await engine::NextFrame{};
    ScreenTransitionUtils::TakeDownScreenshot(_screenshotTexture);
}

void ScreenshotFadeOut::Cleanup() {
    // After a finished Animate no texture is held, and the shared overlay is left alone.
    if (_screenshotTexture) ScreenTransitionUtils::TakeDownScreenshot(_screenshotTexture);
    AScreenTransition::Cleanup();
}

} // namespace quarnis
