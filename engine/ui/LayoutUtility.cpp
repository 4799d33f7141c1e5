#include "engine/ui/LayoutUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

template <class FromElement, class FromGroup>
float Read(const RectTransform& rect, FromElement fromElement, FromGroup fromGroup) {
    const SceneObject* object = rect.GetSceneObject();
    if (const auto* element = object->GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        if (const float value = fromElement(*element); value >= 0.0f) return value;
    }
    if (const auto* group = object->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        return fromGroup(*group);
    }
    return 0.0f;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Read(
        rect, [axis](const LayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); },
        [axis](const LayoutGroup& g) { return g.TotalMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Read(
        rect, [axis](const LayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); },
        [axis](const LayoutGroup& g) { return g.TotalPreferredSize(axis); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Read(
        rect, [axis](const LayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); },
        [axis](const LayoutGroup& g) { return g.TotalFlexibleSize(axis); });
}

} // namespace engine
