/*
 * Lays children out in two passes per axis. CalcAlongAxis sums or maximises the children's sizes
 * and stores the totals as the group's layout input; SetChildrenAlongAxis then reads those totals
 * back and places the children, so an axis must be calculated before it is set. Both passes take
 * each child's sizes from GetChildSizes, which keeps the totals and the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine {

// A child the group does not control reports its present size as both minimum and preferred, so it
// cannot be squeezed. Force-expand still raises its flexible size to 1: its cell grows while the
// child itself does not.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = child.GetRect().Size()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // True for the height of a row and the width of a column.
    const bool crossAxis = _vertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : RectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (crossAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 50 with spacing 10
    // and padding 20 reach 200, then 190 here. Without children the total stays the bare padding.
    if (!crossAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Preferred is raised to the minimum, so the later interpolation between them does not run
    // backwards.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const float size = rect->GetRect().Size()[axis];
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    auto place = [&](RectTransform* child, float pos, float space) {
        if (control) {
            SetChildAlongAxis(child, axis, pos, space);
        } else {
            // The child keeps its size and sits in its cell by the alignment.
            SetChildAlongAxis(child, axis, pos + (space - child->GetRect().Size()[axis]) * alignment);
        }
    };
    if (_vertical != (axis == 1)) {
        const float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // The inner max keeps the clamp's upper bound from falling below its lower one. With
            // size 200, padding 20, minimum 50 and preferred 100, an inflexible child gets 100 and
            // a flexible one 180.
            const float space = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            place(child, GetStartOffset(axis, space), space);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f) {
            // Nobody takes the surplus, so the children move as one block by the alignment. The
            // padding comes off because the preferred total includes it.
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - padding);
        } else {
            // Size 400, preferred 300 and a flexible total of 2 give 50 units per unit of flexible
            // size.
            flexMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise minimum 100, preferred 300 and size 200 give
    // 0.5, and each child gets the point halfway between its own two sizes.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minMaxLerp =
            std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : RectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float space = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
        place(child, pos, space);
        // Advances by the cell, not by the child's own size, which may be smaller.
        pos += space + _spacing;
    }
}

} // namespace engine
