/*
 * Lays a capsule trigger and its drawn lines along a segment. Awake finds the capsule and switches
 * it off, so it reports nothing until SetAreaEnabled turns it on; SetLine leaves that state alone.
 * Without a capsule the object is still placed and the lines are still drawn.
 */
#include "combat/attack/LineArea.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace quarnis {

engine::CapsuleCollider2D* LineArea::Capsule() const { return _capsuleCollider.Get(); }

void LineArea::Awake() {
    _capsuleCollider = GetSceneObject()->GetComponent<engine::CapsuleCollider2D>();
    if (engine::CapsuleCollider2D* capsule = _capsuleCollider.Get()) {
        capsule->SetEnabled(false);
        capsule->SetIsTrigger(true);
    }
}

void LineArea::SetLine(engine::Vector3 startPoint, engine::Vector3 endPoint, float width) {
    const engine::Vector3 along = endPoint - startPoint;
    if (engine::CapsuleCollider2D* capsule = _capsuleCollider.Get()) {
        capsule->SetDirection(engine::CapsuleDirection2D::Vertical);
        // A negative width would be refused by the collider; it stands for the same line.
        capsule->SetSize(engine::Vector2(std::abs(width), along.Magnitude()));
    }
    // The turn from straight up to the line: one pointing along +x gives -90 degrees, which lays
    // the vertical capsule onto it. From (0, 0) to (4, 0) the centre is (2, 0) and the length 4.
    const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(along.x, along.y));
    GetTransform()->SetPositionAndRotation((startPoint + endPoint) * 0.5f,
                                           engine::Quaternion::Euler(0.0f, 0.0f, angle));
    for (const engine::Ref<engine::LineRenderer>& ref : ControledLineRenderers) {
        engine::LineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        // Sized first so that both indices exist.
        line->SetPositionCount(2);
        line->SetPosition(0, startPoint);
        line->SetPosition(1, endPoint);
    }
}

void LineArea::SetAreaEnabled(bool enabled) {
    if (engine::CapsuleCollider2D* capsule = _capsuleCollider.Get()) capsule->SetEnabled(enabled);
}

} // namespace quarnis
