#include "view/transitions/CameraSwipeTransitionController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/GraphicRaycaster.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(CameraSwipeTransitionController, "Vanto.Screens.Transitions.CameraSwipeTransitionController",
                     "Vanto", engine::ScriptBehaviour);

namespace {
engine::GraphicRaycaster* RaycasterOf(engine::Canvas* canvas) {
    return canvas != nullptr ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
}
} // namespace

void CameraSwipeTransitionController::PrepareAnimation() {
    if (CameraCutout* cutout = _cameraCutout.Get()) cutout->TakeSettingsSnapshot();
    if (engine::Canvas* canvas = RootCanvas.Get()) {
        _prevRenderMode = canvas->RenderMode();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    }
    if (engine::GraphicRaycaster* raycaster = RaycasterOf(RootCanvas.Get())) {
        _prevRaycasterEnabled = raycaster->Enabled();
        raycaster->SetEnabled(false);
    }
    _prepared = true;
}

void CameraSwipeTransitionController::Animate(float progress) {
    const float p = progress;
    const float q = 1.0f - p;
    const bool leaving = _mode == SwipeMode::Leaving;
    // Along the swipe's axis: where on the screen (V) and which part of the uncut view (C) is drawn.
    // Down moves as Left does along y, Up as Right.
    struct Cut {
        float viewportStart, viewportSize, cameraStart, cameraSize;
    };
    Cut cut{};
    switch (_direction) {
    case SwipeDirection::Left:
    case SwipeDirection::Down: cut = leaving ? Cut{0.0f, q, p, q} : Cut{q, p, 0.0f, p}; break;
    case SwipeDirection::Right:
    case SwipeDirection::Up: cut = leaving ? Cut{p, q, 0.0f, q} : Cut{0.0f, p, q, p}; break;
    default: throw std::out_of_range("Direction: " + std::to_string(static_cast<int>(_direction)));
    }
    CameraCutout* cutout = _cameraCutout.Get();
    if (cutout == nullptr) return;
    engine::Rect& v = cutout->ViewportCutoutRect;
    engine::Rect& c = cutout->CameraCutoutRect;
    if (_direction == SwipeDirection::Left || _direction == SwipeDirection::Right) {
        v.x = cut.viewportStart;
        v.width = cut.viewportSize;
        c.x = cut.cameraStart;
        c.width = cut.cameraSize;
    } else {
        v.y = cut.viewportStart;
        v.height = cut.viewportSize;
        c.y = cut.cameraStart;
        c.height = cut.cameraSize;
    }
    cutout->Apply();
}

void CameraSwipeTransitionController::CleanUpAfterAnimation() {
    if (!_prepared) return;
    _prepared = false;
    if (CameraCutout* cutout = _cameraCutout.Get()) cutout->RestoreSettingsSnapshot();
    if (engine::Canvas* canvas = RootCanvas.Get()) canvas->SetRenderMode(_prevRenderMode);
    if (engine::GraphicRaycaster* raycaster = RaycasterOf(RootCanvas.Get()))
        raycaster->SetEnabled(_prevRaycasterEnabled);
}

} // namespace quarnis
