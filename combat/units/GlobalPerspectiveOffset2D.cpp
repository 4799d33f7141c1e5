/*
 * Shifts an object's y by its height above a reference, scaled by the sine of the view angle.
 * Awake stores the authored local position and the factor, and each FixedUpdate places the object
 * from them.
 */
#include "combat/units/GlobalPerspectiveOffset2D.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace quarnis {

void GlobalPerspectiveOffset2D::Awake() {
    _defaultLocalPosition = GetTransform()->LocalPosition();
    // Computed once, so later changes to perspectiveAngle have no effect. An angle of 30 gives
    // 0.5.
    _offsetMultiplier = std::sin(perspectiveAngle * engine::Mathf::PI / 180.0f);
}

void GlobalPerspectiveOffset2D::FixedUpdate() {
    engine::Transform* self = GetTransform();
    engine::Transform* parent = self->Parent();
    // Starting from the authored position, not the current one, keeps the offset from adding up
    // step after step.
    const engine::Vector3 p = parent != nullptr ? parent->TransformPoint(_defaultLocalPosition) : _defaultLocalPosition;
    float h = worldHeightOffsetRoot;
    if (!useWorldHeight) {
        // Without its reference object the authored placement stays: no height to measure against.
        engine::Transform* root = offsetRoot.Get();
        if (root == nullptr) return;
        h = root->Position().z;
    }
    // At height 7 with reference 5 and factor 0.5, y rises by 1; below the reference it drops.
    self->SetPosition(engine::Vector3(p.x, p.y + (p.z - h) * _offsetMultiplier, p.z));
}

} // namespace quarnis
