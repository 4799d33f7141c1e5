#pragma once
// A screenshot of the old screen slides out while the new screen slides in live through its swipe
// controller component. Without that controller nothing moves; the screenshot stays until the clean-up.

#include "view/transitions/AScreenTransition.h"
#include "view/transitions/ISwipeTransitionController.h"
#include "view/transitions/ImageSwipeTransitionController.h"
#include "view/transitions/SwipeDirection.h"
#include "view/transitions/TransitionEase.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class ScreenshotSwipeTransition : public AScreenTransition {
public:
    SwipeDirection Direction = SwipeDirection::Left;
    ImageSwipeTransitionController ScreenshotController;
    platform::tween::Ease Ease = platform::tween::Ease::InOutQuad;
    float Duration = 0.5f;

    ISwipeTransitionController* Controller2() const;
    float Progress() const { return _progress; }

    engine::Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) override;
    engine::Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) override;
    bool DisposeOldScreenBeforeAnimation() const override { return false; }
    engine::Routine Animate(bool deactivateOnComplete) override;
    void Cleanup() override;

    template <class V>
    void Fields(V& v) {
        AScreenTransition::Fields(v);
        v("Direction", Direction);
        v("ScreenshotController", ScreenshotController);
        v("Ease", Ease);
        v("Duration", Duration);
        v("_progress", _progress);
        CheckEaseField(v, "Ease", Ease);
    }

private:
    float _progress = 0.0f;
    engine::Ref<engine::Component> _controller2;
};

} // namespace quarnis
