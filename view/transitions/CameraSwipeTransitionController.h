#pragma once
// One screen's side of a live swipe, placed on the screen controller's object: the screen's camera is
// cut (CameraCutout) so that only the part still or already on screen is drawn, where it now is. While
// the swipe runs the root canvas is drawn in world space, so it moves with its camera, and its
// raycaster is off, so the screen takes no input. The clean-up restores only what its own preparation
// saved: a controller that was never prepared is left as it is.

#include "view/transitions/ISwipeTransitionController.h"

#include "view/cameras/CameraCutout.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RenderMode.h"

namespace quarnis {

class CameraSwipeTransitionController : public engine::ScriptBehaviour, public ISwipeTransitionController {
public:
    engine::Ref<CameraCutout> _cameraCutout;
    engine::Ref<engine::Canvas> RootCanvas;

    SwipeDirection Direction() const override { return _direction; }
    void SetDirection(SwipeDirection direction) override { _direction = direction; }
    SwipeMode Mode() const override { return _mode; }
    void SetMode(SwipeMode mode) override { _mode = mode; }

    void PrepareAnimation() override;
    void Animate(float progress) override;
    void CleanUpAfterAnimation() override;

    template <class V>
    void Fields(V& v) {
        v("_cameraCutout", _cameraCutout);
        v("RootCanvas", RootCanvas);
    }

private:
    SwipeDirection _direction = SwipeDirection::Left;
    SwipeMode _mode = SwipeMode::Arriving;
    engine::RenderMode _prevRenderMode = engine::RenderMode::ScreenSpaceOverlay;
    bool _prevRaycasterEnabled = false;
    bool _prepared = false;
};

} // namespace quarnis
