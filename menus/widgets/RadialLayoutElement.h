#pragma once
// A child's share of a radial layout's circle. It marks the layout for a rebuild whenever it is
// enabled, disabled or moved to another parent, so that the wheel recomputes.

#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RectTransformListener.h"

namespace quarnis {

class RadialLayoutElement : public engine::ScriptBehaviour, public engine::IRectTransformListener {
public:
    bool ignoreLayout = false;
    float elementWeight = 1.0f;
    // The segment's size in degrees, written by the layout.
    float currentAngle = 0.0f;

    bool IgnoreLayout() const { return ignoreLayout; }
    float ElementWeight() const { return elementWeight; }
    float CurrentAngle() const { return currentAngle; }
    void SetCurrentAngle(float angle) { currentAngle = angle; }

    void OnBeforeTransformParentChanged() override { MarkLayout(); }
    void OnAfterTransformParentChanged() override { MarkLayout(); }

    template <class V>
    void Fields(V& v) {
        v("ignoreLayout", ignoreLayout);
        v("elementWeight", elementWeight);
        v("currentAngle", currentAngle);
    }

protected:
    void OnEnable() override { MarkLayout(); }
    void OnDisable() override { MarkLayout(); }

private:
    // Marks the layout group on the parent, while this object is active.
    void MarkLayout() const;
};

} // namespace quarnis
