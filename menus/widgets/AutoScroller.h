#pragma once
// Scrolls the scroll view on its object so that a target (a UI element, a world point, the top or
// the bottom of the content) comes to a reference point: centerViewPort when set, else the scroll
// view itself. A scroll is immediate or tweened; either way its end is reported once, OnScrollEnded
// first and then the caller's callback: an immediate one within the call, a tweened one when it
// completes or is killed (CancelScroll, a press with allowUserInterruption, a new scroll). A null
// target ends at once as an immediate scroll that moves nothing, so that a waiting caller goes on.

#include "meta/shop/IAutoScroller.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <functional>

namespace quarnis {

class AutoScroller : public engine::ScriptBehaviour,
                     public engine::IInitializePotentialDragHandler,
                     public IAutoScroller {
public:
    using Callback = IAutoScroller::Callback;

    platform::tween::Ease ease = platform::tween::Ease::InOutQuad;
    float tweenTime = 0.4f;
    bool scaleTimeByDistance = false;
    float distancePerGivenTime = 1000.0f;
    engine::Ref<engine::RectTransform> centerViewPort;
    bool allowUserInterruption = false;
    base::signals::Signal<> OnScrollEnded;

    engine::ScrollRect* AttachedScroller() const { return _scroller.Get(); }

    void ScrollTo(const engine::RectTransform* target, bool immediate, Callback completedCallback = {}) override;
    void ScrollTo(engine::Vector3 worldPoint, bool immediate, Callback completedCallback = {});
    void ScrollToTop(bool immediate, Callback completedCallback = {}) override;
    void ScrollToBottom(bool immediate, Callback completedCallback = {}) override;
    void CancelScroll() override;
    // The duration the last scroll was given, in seconds.
    float LastDuration() const { return _lastDuration; }

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("ease", ease);
        v("tweenTime", tweenTime);
        v("scaleTimeByDistance", scaleTimeByDistance);
        v("distancePerGivenTime", distancePerGivenTime);
        v("centerViewPort", centerViewPort);
        v("allowUserInterruption", allowUserInterruption);
    }

protected:
    void Awake() override;
    // A scroll still running ends here, while the component can still report it.
    void OnDestroy() override { CancelScroll(); }

private:
    // Dispatches the end once: the signal, then the callback.
    void End(const Callback& callback);
    // Finds the scroll view when it has not been found yet (before waking, as in a test).
    bool Find();

    engine::Ref<engine::ScrollRect> _scroller;
    engine::Ref<engine::RectTransform> _scrollerTr;
    engine::Ref<engine::RectTransform> _content;
    platform::tween::Sequence _tweener;
    float _lastDuration = 0.0f;
};

} // namespace quarnis
