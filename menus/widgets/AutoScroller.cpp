/*
 * Scrolls a scroll rect until a target lies at a reference point, at once or by tween. The top,
 * bottom and transform variants all reduce to a world point, which one overload turns into
 * normalized positions and a duration. Every request ends in End, which dispatches the signal and
 * then calls the caller's callback, also when there is nothing to scroll or the scroll is
 * cancelled. At most one sequence is kept in _tweener.
 */
#include "menus/widgets/AutoScroller.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "platform/tween/ScrollRectTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(AutoScroller, "Quarnis.AutoScroller", "Quarnis", engine::ScriptBehaviour);

void AutoScroller::Awake() { Find(); }

bool AutoScroller::Find() {
    // Looked up again until a scroll rect is found, so a scroll requested before Awake works too.
    if (!_scroller.Get()) {
        _scroller = GetSceneObject()->GetComponent<engine::ScrollRect>();
        _scrollerTr = dynamic_cast<engine::RectTransform*>(GetTransform());
        _content = _scroller.Get() ? _scroller.Get()->Content() : nullptr;
    }
    return _scroller.Get() && _content.Get() && _scrollerTr.Get();
}

void AutoScroller::End(const Callback& callback) {
    OnScrollEnded.Dispatch();
    if (callback) callback();
}

void AutoScroller::ScrollTo(const engine::RectTransform* target, bool immediate, Callback completedCallback) {
    if (!target) {
        // Nothing to bring into view: end at once, so that a caller waiting for the end goes on.
        CancelScroll();
        End(completedCallback);
        return;
    }
    ScrollTo(target->Position(), immediate, std::move(completedCallback));
}

void AutoScroller::ScrollToTop(bool immediate, Callback completedCallback) {
    // The null target picks the transform overload, which ends the request without calling Find,
    // so the two overloads do not call each other endlessly.
    if (!Find()) return ScrollTo(nullptr, immediate, std::move(completedCallback));
    const engine::Rect rect = _content.Get()->GetRect();
    ScrollTo(_content.Get()->TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}), immediate,
             std::move(completedCallback));
}

void AutoScroller::ScrollToBottom(bool immediate, Callback completedCallback) {
    if (!Find()) return ScrollTo(nullptr, immediate, std::move(completedCallback));
    const engine::Rect rect = _content.Get()->GetRect();
    ScrollTo(_content.Get()->TransformPoint({rect.x, rect.y, 0.0f}), immediate, std::move(completedCallback));
}

void AutoScroller::ScrollTo(engine::Vector3 worldPoint, bool immediate, Callback completedCallback) {
    if (!Find()) return ScrollTo(nullptr, immediate, std::move(completedCallback));
    engine::ScrollRect* scroller = _scroller.Get();
    engine::RectTransform* content = _content.Get();
    const engine::RectTransform* reference = centerViewPort.Get() ? centerViewPort.Get() : _scrollerTr.Get();
    // Both points are taken into the content's local space, where their difference has the same
    // unit as the content size. An axis the scroll rect does not scroll gets 0 and adds nothing to
    // the duration.
    const engine::Vector3 target = content->InverseTransformPoint(worldPoint);
    const engine::Vector3 anchor = content->InverseTransformPoint(reference->Position());
    engine::Vector2 delta{scroller->Horizontal() ? anchor.x - target.x : 0.0f,
                          scroller->Vertical() ? anchor.y - target.y : 0.0f};
    const engine::Vector2 contentSize = content->GetRect().Size();
    const engine::Vector2 viewSize = scroller->Viewport()->GetRect().Size();
    engine::Vector2 end = scroller->NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // The normalized position runs from 0 to 1 over the hidden part of the content. With
        // content of 1000, a view of 400 and a delta of -150, the change is -150 / 600 = -0.25,
        // and a position of 0.5 becomes 0.75. Content that fits the view has nothing hidden; the
        // guard then avoids a division by zero or by a negative size.
        const float hidden = contentSize[axis] - viewSize[axis];
        const float change = hidden < engine::Mathf::Epsilon ? 0.0f : delta[axis] / hidden;
        end[axis] -= change;
        if (scroller->GetMovementType() != engine::ScrollRect::MovementType::Unrestricted) {
            end[axis] = std::clamp(end[axis], 0.0f, 1.0f);
        }
    }
    // With a tweenTime of 0.4 for a distance of 1000, a delta of 500 takes 0.2. A distance setting
    // of 0 falls back to the fixed time.
    const float duration = scaleTimeByDistance && distancePerGivenTime != 0.0f
                               ? delta.Magnitude() * tweenTime / distancePerGivenTime
                               : tweenTime;
    _lastDuration = duration;
    // The earlier scroll reports its end here, before the new one moves anything.
    CancelScroll();
    if (immediate) {
        scroller->SetHorizontalNormalizedPosition(end.x);
        scroller->SetVerticalNormalizedPosition(end.y);
        End(completedCallback);
        return;
    }
    using platform::tween::ScrollRectTweens;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    if (scroller->Horizontal()) {
        // Both axes are inserted at time 0, so they run side by side.
        sequence.Insert(0.0f, ScrollRectTweens::HorizontalNormalizedPos(scroller, end.x, duration).SetEase(ease));
    }
    if (scroller->Vertical()) {
        sequence.Insert(0.0f, ScrollRectTweens::VerticalNormalizedPos(scroller, end.y, duration).SetEase(ease));
    }
    // A kill follows every end, completed or not: reported there, once.
    sequence.OnKill([this, callback = std::move(completedCallback)] { End(callback); });
    _tweener = sequence;
}

void AutoScroller::CancelScroll() {
    // The member is emptied before the kill because the kill runs End, whose listeners may start a
    // new scroll; clearing it afterwards would lose the handle of that scroll.
    platform::tween::Sequence running = _tweener;
    _tweener = {};
    running.Kill(false);
}

void AutoScroller::OnInitializePotentialDrag(engine::PointerEventData&) {
    // The press that may begin a drag already stops the scroll, so the tween does not pull against
    // the user's finger. Callers waiting for the end are called back then as well.
    if (allowUserInterruption) CancelScroll();
}

} // namespace quarnis
