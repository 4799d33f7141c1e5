/*
 * Places the active child rects on a circle around this transform, each with a share of the 360
 * degrees in proportion to its weight. CalculateRadial rebuilds its lists from scratch, on enable
 * and whenever called: children and elements run in parallel, while the angles hold the segment
 * borders, one more than there are children.
 */
#include "menus/widgets/EnhancedRadialLayout.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace quarnis {

ENGINE_REGISTER_TYPE(EnhancedRadialLayout, "Quarnis.EnhancedRadialLayout", "Quarnis", engine::Behaviour);

void EnhancedRadialLayout::OnEnable() {
    engine::LayoutGroup::OnEnable();
    CalculateRadial();
}

void EnhancedRadialLayout::CalculateRadial() {
    _elements.clear();
    _children.clear();
    _angles.clear();
    const engine::Transform* self = GetTransform();
    if (!self) return;
    float total = 0.0f;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(self->GetChild(i));
        if (!child) continue;
        // A child without a layout element gets one added here, so the pass can change the
        // children's objects.
        auto* element = child->GetSceneObject()->GetOrAddComponent<RadialLayoutElement>();
        if (element->IgnoreLayout()) continue;
        _children.push_back(child);
        _elements.push_back(element);
        total += element->ElementWeight();
    }
    // Without children or weight the division below would have a zero total; the children then
    // keep their positions.
    if (total < std::numeric_limits<float>::epsilon()) return;
    // The 90 puts the start at the top of the circle, where cosine is 0 and sine is 1.
    float angle = angleOffset + 90.0f;
    _angles.push_back(angle);
    for (RadialLayoutElement* element : _elements) {
        const float segment = element->ElementWeight() / total * 360.0f;
        element->SetCurrentAngle(segment);
        angle += clockwise ? -segment : segment;
        _angles.push_back(angle);
    }
    const float half = _angles.size() > 1 ? (_angles[1] - _angles[0]) / 2.0f : 0.0f;
    for (std::size_t k = 0; k < _children.size(); ++k) {
        engine::RectTransform* child = _children[k];
        // An inactive child has already been weighed, so its segment stays as a gap.
        if (!child->GetSceneObject()->ActiveSelf()) continue;
        // Taking off half the first segment puts the first child exactly on the start angle. Four
        // equal children, clockwise with no offset, have borders 90, 0, -90, -180, -270 and a half
        // of -45, so they stand at 90, 0, -90 and -180: top, right, bottom, left.
        const float theta = (_angles[k] + _angles[k + 1]) / 2.0f - half;
        const float rad = theta * engine::Mathf::Deg2Rad;
        child->SetLocalPosition({radius * std::cos(rad), radius * std::sin(rad), 0.0f});
        const float z = rotateElements ? startElementAngle + theta - 90.0f : startElementAngle;
        child->SetLocalEulerAngles({0.0f, 0.0f, z});
    }
}

} // namespace quarnis
