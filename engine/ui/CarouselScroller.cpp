/*
 * Keeps one clamped position that dragging and snapping both change through MoveTo, which reports
 * real changes only. A left-button release starts a snap, and Update then eases it to the nearest
 * whole cell.
 */
#include "engine/ui/CarouselScroller.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(CarouselScroller, "Engine.UI.CarouselScroller", "Engine", ScriptBehaviour);

// With a count of 0 or 1 the only position is 0.
float CarouselScroller::Clamped(float position) const {
    return std::clamp(position, 0.0f, static_cast<float>(std::max(_totalCount - 1, 0)));
}

void CarouselScroller::SetPosition(float position) {
    _snapping = false;
    _position = Clamped(position);
}

void CarouselScroller::SetTotalCount(int count) {
    _totalCount = std::max(count, 0);
    _position = Clamped(_position);
}

void CarouselScroller::MoveTo(float position) {
    const float clamped = Clamped(position);
    if (clamped == _position) return;
    _position = clamped;
    if (_valueChanged) _valueChanged(_position);
}

void CarouselScroller::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left) return;
    _dragging = true;
    _snapping = false;
}

void CarouselScroller::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.Button() != InputButton::Left || cellSize <= 0.0f) return;
    // With cellSize 300, a delta of -150 moves the position on by 0.5.
    MoveTo(_position - eventData.Delta().x / cellSize);
}

void CarouselScroller::OnEndDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.Button() != InputButton::Left) return;
    _dragging = false;
    _snapping = true;
    _snapFrom = _position;
    // Clamped again after rounding, so the target is a valid cell.
    _snapTo = Clamped(std::round(_position));
    _snapElapsed = 0.0f;
}

void CarouselScroller::OnDisable() {
    // A snap cut short lands at once, so the carousel never rests between cells.
    if (_snapping) MoveTo(_snapTo);
    _dragging = false;
    _snapping = false;
}

void CarouselScroller::Update() {
    if (!_snapping) return;
    _snapElapsed += Time::UnscaledDeltaTime();
    const float t = snapDuration > 0.0f ? std::min(_snapElapsed / snapDuration, 1.0f) : 1.0f;
    const float eased = 1.0f - (1.0f - t) * (1.0f - t); // out-quadratic: fast away, gentle landing
    // Cleared before MoveTo, so the callback of the last step already sees the snap as over.
    if (t >= 1.0f) _snapping = false;
    // From 2.4 to 2, half the duration gives eased 0.75 and position 2.1.
    MoveTo(_snapFrom + (_snapTo - _snapFrom) * eased);
}

} // namespace engine
