/*
 * Resizes its rect from the totals of a layout group, which passes itself in. Changing a fit mode,
 * enabling or disabling marks the group on the same object dirty.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(ContentSizeFitter, "Engine.UI.ContentSizeFitter", "Engine", Behaviour);

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // An unchanged mode returns early, so the group is not marked for nothing.
    if (mode == _horizontalFit) return;
    _horizontalFit = mode;
    MarkGroup();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == _verticalFit) return;
    _verticalFit = mode;
    MarkGroup();
}

void ContentSizeFitter::MarkGroup() {
    if (SceneObject* object = GetSceneObject())
        if (auto* group = object->GetComponent<LayoutGroup>()) group->SetDirty();
}

void ContentSizeFitter::SetLayoutAlongAxis(const LayoutGroup& group, int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    auto* rect = RectTransform::Of(GetTransform());
    // An unconstrained axis keeps its present size, and a plain transform has no rect to size.
    if (mode == FitMode::Unconstrained || rect == nullptr) return;
    const float size = mode == FitMode::MinSize ? group.TotalMinSize(axis) : group.TotalPreferredSize(axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace engine
