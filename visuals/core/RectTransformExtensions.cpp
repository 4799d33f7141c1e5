#include "visuals/core/RectTransformExtensions.h"

#include "core/extensions/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace quarnis::Lumetra {

void RectTransformExtensions::SetAnchor(engine::RectTransform* rect, AnchorPresets allign, int offsetX, int offsetY) {
    if (rect == nullptr) return;
    rect->SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    quarnis::RectTransformExtensions::ResetOffset(rect);
    // The anchored position is zero by now, so the shared preset sets only the anchors.
    quarnis::RectTransformExtensions::SetAnchor(rect, allign, 0, 0);
}

void RectTransformExtensions::SetPivot(engine::RectTransform* rect, PivotPresets preset) {
    if (rect != nullptr) quarnis::RectTransformExtensions::SetPivot(rect, preset);
}

} // namespace quarnis::Lumetra
