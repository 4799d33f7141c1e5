#pragma once
// A window animation segment that plays one tween animation on a target: forwards to open, backwards
// to close. Without its target or animation the segment cannot reach its looks: it reports every
// opening and closing finished at once and does nothing else.

#include "view/windows/animations/AWindowAnimationSegment.h"
#include "view/windows/animations/AWindowTweenAnimation.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace quarnis {

class WindowTweenSegment : public AWindowAnimationSegment {
public:
    engine::Ref<engine::SceneObject> AnimationTarget;
    std::shared_ptr<AWindowTweenAnimation> TweenAnimation;

    void SetToClosedState() override;
    void SetToOpenedState() override;
    bool StartCloseAnimation() override;
    bool StartOpenAnimation() override;
    void FinishAnimation() override;
    // For designers: the same as StartOpenAnimation.
    bool TestOpenAnimation() { return StartOpenAnimation(); }

    template <class V>
    void Fields(V& v) {
        v("AnimationTarget", AnimationTarget);
        v("TweenAnimation", TweenAnimation);
    }

protected:
    void OnDestroy() override;

private:
    bool CanAnimate() const { return AnimationTarget.Get() != nullptr && TweenAnimation != nullptr; }

    platform::tween::Tween _currentTweener;
};

} // namespace quarnis
