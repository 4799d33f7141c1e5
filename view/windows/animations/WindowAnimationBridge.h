#pragma once
// A window animation segment played by an animator: a bool parameter (`AnimatorOpenParam`) turns the
// opening and closing on, another (`AnimatorSkipParameter`) carries `SkipAnimation`, and the states
// "OpenIdle" and "ClosedIdle" are the two looks. The animator's clips report their end by calling
// OnOpenAnimationFinished / OnCloseAnimationFinished.
//
// Without an animator the segment cannot reach its looks: it reports every opening and closing
// finished at once and does nothing else, so its window still opens and closes.

#include "view/windows/animations/AWindowAnimationSegment.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <string>

namespace quarnis {

class WindowAnimationBridge : public AWindowAnimationSegment {
public:
    static constexpr const char* kOpenIdleState = "OpenIdle";
    static constexpr const char* kClosedIdleState = "ClosedIdle";

    engine::Ref<engine::Animator> Animator;
    bool SkipAnimation = false;
    std::string AnimatorOpenParam = "isOpen";
    std::string AnimatorSkipParameter = "skipAnim";

    void SetToClosedState() override;
    void SetToOpenedState() override;
    bool StartCloseAnimation() override;
    bool StartOpenAnimation() override;
    void FinishAnimation() override;

    template <class V>
    void Fields(V& v) {
        v("Animator", Animator);
        v("SkipAnimation", SkipAnimation);
        v("AnimatorOpenParam", AnimatorOpenParam);
        v("AnimatorSkipParameter", AnimatorSkipParameter);
    }

private:
    // The animator can play the animation: set, enabled and with the open parameter (case-sensitive).
    bool CanAnimate() const;
};

} // namespace quarnis
