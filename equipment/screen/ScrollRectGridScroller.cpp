/*
 * Moves the scroll view's content at once, stops its motion and then runs the callback.
 */
#include "equipment/screen/ScrollRectGridScroller.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(ScrollRectGridScroller, "Quarnis.ScrollRectGridScroller", "Quarnis", engine::ScriptBehaviour);

engine::ScrollRect* ScrollRectGridScroller::Scroller() {
    // Looked up on first need and kept, unless one was set beforehand.
    if (scrollRect.Get() == nullptr) scrollRect = GetSceneObject()->GetComponent<engine::ScrollRect>();
    return scrollRect.Get();
}

void ScrollRectGridScroller::ScrollToTop(bool, const Callback& onCompleted) {
    if (engine::ScrollRect* scroller = Scroller()) {
        // Speed left from a drag would otherwise carry the content on from the top.
        scroller->SetVelocity({0.0f, 0.0f});
        scroller->SetVerticalNormalizedPosition(1.0f);
    }
    // Runs even when no scroll view was found, so the caller's next step still happens.
    if (onCompleted) onCompleted();
}

void ScrollRectGridScroller::ScrollTo(engine::Vector3 position, bool, const Callback& onCompleted) {
    engine::ScrollRect* scroller = Scroller();
    engine::RectTransform* content = scroller ? scroller->Content() : nullptr;
    const engine::RectTransform* view = scroller ? scroller->Viewport() : nullptr;
    if (content != nullptr && view != nullptr) {
        const engine::Vector2 middle = view->GetRect().Center();
        const engine::Vector3 target = view->TransformPoint({middle.x, middle.y, 0.0f});
        engine::Vector3 at = content->Position();
        // Shifts the content by the gap between the view's middle and the point: middle at 500 and
        // point at 300 move it up by 200.
        at.y += target.y - position.y;
        content->SetPosition(at);
        scroller->SetVelocity({0.0f, 0.0f});
        // A point near either end can pull the content past its edge; clamping to 0..1 brings it
        // back.
        scroller->SetVerticalNormalizedPosition(std::clamp(scroller->VerticalNormalizedPosition(), 0.0f, 1.0f));
    }
    if (onCompleted) onCompleted();
}

} // namespace quarnis
