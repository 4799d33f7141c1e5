#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cstddef>

namespace engine {

LayoutGroup::LayoutGroup() { _rectChildren.reserve(8); }

LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unmark(this); }

RectTransform* LayoutGroup::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

void LayoutGroup::SetPadding(const LayoutPadding& padding) {
    if (padding == _padding) return;
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == _childAlignment) return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unmark(this);
    // The groups above may have counted on this one's sizes.
    for (Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent()) {
        auto* group = t->GetSceneObject()->GetComponent<LayoutGroup>();
        if (!group || !group->IsActiveAndEnabled()) break;
        LayoutRebuilder::Mark(group);
    }
}

void LayoutGroup::SetDirty() {
    if (_placing || !IsActiveAndEnabled() || !GetRectTransform()) return;
    LayoutRebuilder::Mark(this);
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        auto* group = t->GetSceneObject()->GetComponent<LayoutGroup>();
        if (!group || !group->IsActiveAndEnabled()) break;
        LayoutRebuilder::Mark(group);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    for (std::size_t i = 0; i < rect->ChildCount(); ++i) {
        auto* child = RectTransform::Of(rect->GetChild(i));
        if (!child || !child->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto* element = child->GetSceneObject()->GetComponent<LayoutElement>();
        if (element && element->IsActiveAndEnabled() && element->IgnoreLayout()) continue;
        _rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = GetRectTransform();
    const float size = rect ? rect->GetRect().Size()[axis] : 0.0f;
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float surplus = size - padding - requiredSpaceWithoutPadding;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->GetRect().Size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

} // namespace engine
