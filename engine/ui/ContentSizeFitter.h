#pragma once
// Sizes its own UI object to what the layout group on the same object asks for, per axis: its minimum
// or its preferred size, or (unconstrained) not at all. It runs when that group is laid out, before the
// group places its children; without a layout group on its object it does nothing.

#include "engine/core/Behaviour.h"

#include "base/runtime/EnumReflection.h"

namespace engine {

class LayoutGroup;

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    // Sizes the object along an axis (0 horizontal, 1 vertical) from the group's input passes.
    void SetLayoutAlongAxis(const LayoutGroup& group, int axis);

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("horizontalFit", _horizontalFit);
        v("verticalFit", _verticalFit);
    }

protected:
    void OnEnable() override { MarkGroup(); }
    void OnDisable() override { MarkGroup(); }

private:
    void MarkGroup();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

PLATFORM_REFLECT_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize);

} // namespace engine
