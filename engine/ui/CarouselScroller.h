#pragma once
// The scroller of a carousel: a continuous position measured in cells that a finger drags (one cell
// per `cellSize` units of horizontal drag, a drag to the left moving on to later cells) and that snaps
// to the nearest cell on release over `snapDuration` seconds of real time. The position stays within
// 0..totalCount − 1. Every change by drag or snap calls the value-changed callback; SetPosition moves
// at once and calls nothing.

#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace engine {

class CarouselScroller : public ScriptBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using ValueChanged = std::function<void(float)>;

    float Position() const { return _position; }
    // Clamped into range; stops a running snap.
    void SetPosition(float position);
    int TotalCount() const { return _totalCount; }
    // Clamps the position into the new range.
    void SetTotalCount(int count);
    void SetValueChanged(ValueChanged callback) { _valueChanged = std::move(callback); }
    bool IsDragging() const { return _dragging; }
    bool IsSnapping() const { return _snapping; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("cellSize", cellSize);
        v("snapDuration", snapDuration);
    }

    float cellSize = 300.0f;
    float snapDuration = 0.2f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float Clamped(float position) const;
    void MoveTo(float position);

    float _position = 0.0f;
    int _totalCount = 0;
    ValueChanged _valueChanged;
    bool _dragging = false;
    bool _snapping = false;
    float _snapFrom = 0.0f;
    float _snapTo = 0.0f;
    float _snapElapsed = 0.0f;
};

} // namespace engine
