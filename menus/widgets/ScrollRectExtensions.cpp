/*
 * Turns the distance between two pivots, both measured in the content's space, into a normalised
 * vertical scroll position.
 */
#include "menus/widgets/ScrollRectExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

float ScrollRectExtensions::GetNormalizedYRectScrollPosition(const engine::ScrollRect& scrollRect,
                                                             const engine::RectTransform& target) {
    const float current = std::clamp(scrollRect.VerticalNormalizedPosition(), 0.0f, 1.0f);
    const engine::RectTransform* content = scrollRect.Content();
    const auto* view = dynamic_cast<const engine::RectTransform*>(scrollRect.GetTransform());
    if (!content || !view) return current;
    const float hidden = content->GetRect().height - view->GetRect().height;
    // Guards the division below when content and view are equally tall.
    if (std::abs(hidden) < engine::Mathf::Epsilon) return current;
    const float viewY = content->InverseTransformPoint(view->Position()).y;
    const float targetY = content->InverseTransformPoint(target.Position()).y;
    // With 600 units hidden, a position of 1 and a target 150 below the view's pivot, the result
    // is 1 - 150 / 600 = 0.75.
    return std::clamp(scrollRect.VerticalNormalizedPosition() - (viewY - targetY) / hidden, 0.0f, 1.0f);
}

} // namespace quarnis
