#pragma once
// A scroll view that tells of its drags (a flag and two signals) and lets its content bounds be read
// and set.

#include "base/signals/Signal.h"
#include "engine/math/Bounds.h"
#include "engine/ui/ScrollRect.h"

namespace quarnis {

class ScrollRectAccessible : public engine::ScrollRect {
public:
    base::signals::Signal<> OnDragBegun;
    base::signals::Signal<> OnDragEnded;

    bool Dragging() const { return _draggingNow; }
    engine::Bounds GetBounds() const { return _contentBounds; }
    void SetBounds(const engine::Bounds& bounds) { _contentBounds = bounds; }

    void OnBeginDrag(engine::PointerEventData& eventData) override {
        engine::ScrollRect::OnBeginDrag(eventData);
        _draggingNow = true;
        OnDragBegun.Dispatch();
    }
    void OnEndDrag(engine::PointerEventData& eventData) override {
        engine::ScrollRect::OnEndDrag(eventData);
        _draggingNow = false;
        OnDragEnded.Dispatch();
    }

private:
    bool _draggingNow = false;
};

} // namespace quarnis
