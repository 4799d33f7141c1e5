#pragma once
// A window animation segment that plays several tween animations on one target side by side; it
// reports once all of them have ended. Without its target or animations it reports every opening and
// closing finished at once and does nothing else.

#include "view/windows/animations/AWindowAnimationSegment.h"
#include "view/windows/animations/AWindowTweenAnimation.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace quarnis {

class WindowTweenSegments : public AWindowAnimationSegment {
public:
    engine::Ref<engine::SceneObject> AnimationTarget;
    std::vector<std::shared_ptr<AWindowTweenAnimation>> TweenAnimations;

    void SetToClosedState() override;
    void SetToOpenedState() override;
    bool StartCloseAnimation() override;
    bool StartOpenAnimation() override;
    void FinishAnimation() override;

    template <class V>
    void Fields(V& v) {
        v("AnimationTarget", AnimationTarget);
        v("TweenAnimations", TweenAnimations);
    }

protected:
    void OnDestroy() override;

private:
    bool CanAnimate() const { return AnimationTarget.Get() != nullptr && !TweenAnimations.empty(); }
    void Start(bool opening);
    void OnTweenFinished();
    void ClearSlots();

    std::vector<platform::tween::Tween> _currentTweeners;
    int _remainingCallbacks = 0;
    bool _opening = false;
};

} // namespace quarnis
