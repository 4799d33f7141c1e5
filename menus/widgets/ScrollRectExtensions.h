#pragma once
// Scroll positions computed for a scroll view.

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace quarnis {

struct ScrollRectExtensions {
    // The vertical normalised position that brings the target's pivot to the scroll view's pivot, in
    // 0..1. Content no taller than the view cannot scroll: the current position, clamped, comes back.
    static float GetNormalizedYRectScrollPosition(const engine::ScrollRect& scrollRect,
                                                  const engine::RectTransform& target);
};

} // namespace quarnis
