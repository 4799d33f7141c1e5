#pragma once
// The minimum, preferred and flexible sizes a layout reads of a UI object along an axis (0
// horizontal, 1 vertical): a value its enabled layout element sets (0 or more) wins, else what a
// layout group on it asks for, else 0. The preferred size is never below the minimum.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

} // namespace engine
