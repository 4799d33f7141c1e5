#pragma once
// The old screen slides out and the new one slides in, both drawn live, through the swipe controller
// component each screen's controller object carries. Without both controllers nothing moves and the
// screens are swapped at once.

#include "view/transitions/AScreenTransition.h"
#include "view/transitions/ISwipeTransitionController.h"
#include "view/transitions/SwipeDirection.h"
#include "view/transitions/TransitionEase.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class SwipeTransition : public AScreenTransition {
public:
    SwipeDirection Direction = SwipeDirection::Left;
    platform::tween::Ease Ease = platform::tween::Ease::InOutQuad;
    float Duration = 0.5f;

    // The controllers found on the screens, or null (also once their screen is gone).
    ISwipeTransitionController* Controller1() const;
    ISwipeTransitionController* Controller2() const;
    float Progress() const { return _progress; }

    engine::Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) override;
    engine::Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) override;
    bool DisposeOldScreenBeforeAnimation() const override { return false; }
    engine::Routine Animate(bool deactivateOnComplete) override;
    void Cleanup() override;

    // The swipe controller component on a screen's controller object, or null.
    static engine::Component* FindController(const std::shared_ptr<ScreenDetail>& screen);

    template <class V>
    void Fields(V& v) {
        AScreenTransition::Fields(v);
        v("Direction", Direction);
        v("Ease", Ease);
        v("Duration", Duration);
        v("_progress", _progress);
        CheckEaseField(v, "Ease", Ease);
    }

private:
    float _progress = 0.0f;
    engine::Ref<engine::Component> _controller1;
    engine::Ref<engine::Component> _controller2;
};

} // namespace quarnis
