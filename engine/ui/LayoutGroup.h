#pragma once
// The base of the components that place the children of their UI object. A layout runs in four
// passes: the horizontal input pass (the base collects the layout children: active rect children
// that layouts do not leave out), the vertical input pass, then the horizontal and the vertical set
// passes, which place the children. A layout is marked for a rebuild when it is enabled or disabled,
// when a child is added, removed, activated or resized, when its own size changes and when a setting
// changes; marked layouts run once a frame (LayoutRebuilder.h).

#include "base/runtime/EnumReflection.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformListener.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

// Inner margins in UI units.
struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    friend bool operator==(const LayoutPadding&, const LayoutPadding&) = default;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

class LayoutGroup : public Behaviour, public IRectTransformListener {
public:
    ~LayoutGroup() override;

    const LayoutPadding& Padding() const { return _padding; }
    void SetPadding(const LayoutPadding& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    RectTransform* GetRectTransform() const;
    // As collected by the last horizontal input pass.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    // The sizes the group asks of its parent, per axis (0 horizontal, 1 vertical), from the input passes.
    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }

    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    // Marks the group, and the groups above that hold it, for the next layout run.
    void SetDirty();
    bool IsMarked() const { return _marked; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("padding", _padding);
        v("childAlignment", _childAlignment);
    }

protected:
    LayoutGroup();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    // A setting's setter: a change marks the group.
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // The fraction of the free space before the children along an axis: 0, 0.5 or 1 by the alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where the children start along an axis when they take `requiredSpaceWithoutPadding`.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the upper left corner and puts it at `pos` from the inner edge (left or
    // top) along the axis; the second form also gives it `size` along the axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    friend class LayoutRebuilder;

    LayoutPadding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
    bool _marked = false;
    // Set while the group places its children, whose resizing must not mark it again.
    bool _placing = false;
};

} // namespace engine
