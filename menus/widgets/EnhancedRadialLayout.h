#pragma once
// Places its children on a circle in segments weighted by their RadialLayoutElement (one is added
// to a child that has none): the first child at angleOffset + 90 degrees (straight up at 0), the
// next ones following counter-clockwise, or clockwise. A child that ignores layout takes no segment
// and stays; an inactive one takes its segment but stays. Weights summing to about zero move nothing.
// The circle is recomputed when the layout is enabled and at both layout input passes.

#include "menus/widgets/RadialLayoutElement.h"

#include "engine/ui/LayoutGroup.h"

#include <span>
#include <vector>

namespace quarnis {

class EnhancedRadialLayout : public engine::LayoutGroup {
public:
    float radius = 0.0f;
    bool clockwise = false;
    float angleOffset = 0.0f;
    bool rotateElements = false;
    float startElementAngle = 0.0f;

    // The children that took part in the last computation, in child order.
    std::span<RadialLayoutElement* const> Elements() const { return _elements; }

    void CalculateRadial();

    void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    template <class V>
    void Fields(V& v) {
        engine::LayoutGroup::Fields(v);
        v("radius", radius);
        v("clockwise", clockwise);
        v("angleOffset", angleOffset);
        v("rotateElements", rotateElements);
        v("startElementAngle", startElementAngle);
    }

protected:
    void OnEnable() override;

private:
    std::vector<RadialLayoutElement*> _elements;
    std::vector<engine::RectTransform*> _children;
    std::vector<float> _angles;
};

} // namespace quarnis
