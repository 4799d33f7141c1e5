#pragma once
// The row and the column layouts: children one after the other along the main axis with `spacing`
// between them, each aligned in the cross axis. A group that controls the children's size along an
// axis gives each child between its minimum and preferred size, plus a share of the space left by its
// flexible size; one that does not keeps each child's size. Force-expand gives every child a flexible
// size of at least 1 along that axis, so that the children share the free space.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("spacing", _spacing);
        v("childForceExpandWidth", _childForceExpandWidth);
        v("childForceExpandHeight", _childForceExpandHeight);
        v("childControlWidth", _childControlWidth);
        v("childControlHeight", _childControlHeight);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    // Totals of the children along an axis; the main axis sums them, the cross axis takes the largest.
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
};

} // namespace engine
