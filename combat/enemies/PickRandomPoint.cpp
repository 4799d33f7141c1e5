/*
 * Draws points in a ring, snaps each to the nav nodes and stores the first that is still far
 * enough from the centre, all within one update. It ends in success even when none qualifies, so a
 * tree must not read success as proof of the minimum distance.
 */
#include "combat/enemies/PickRandomPoint.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <string>

namespace quarnis {

namespace {
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

void PickRandomPoint::OnLoad() {
    engine::SceneObject* object = GetSceneObject();
    _unitMovement = object ? object->GetComponent<AIUnitMovement>() : nullptr;
}

platform::behaviour::TaskStatus PickRandomPoint::OnUpdate() {
    const engine::Transform* own = GetTransform();
    // A centre counts only when bound to a variable; a plain value in the field is passed over for
    // the object's position, or zero without a transform.
    const engine::Vector3 c =
        CenterPosition.HasVariable() ? CenterPosition.Value() : (own ? own->Position() : engine::Vector3::Zero());
    const float inner = RandomInnerRadius.Value();
    engine::Vector3 farthest = c;
    // Below any real distance, so the first rejected point is kept even at distance 0.
    float farthestDistance = -1.0f;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const float r = engine::Random::Range(inner, RandomOuterRadius.Value());
        const float a = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
        const engine::Vector3 p =
            AIUnitMovement::GetNearestNavPoint({c.x + r * std::sin(a), c.y + r * std::cos(a), 0.0f});
        const float distance = PlanarDistance(c, p);
        // The distance is measured after snapping: with an inner radius of 0.2, a draw at 0.3
        // whose node lies at 0.15 is rejected. The outer radius limits the draw alone, not the
        // node.
        if (distance >= inner) {
            storePointValue.SetValue(p);
            return platform::behaviour::TaskStatus::Success;
        }
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = p;
        }
    }
    if (!_warned) {
        _warned = true;
        const engine::SceneObject* object = GetSceneObject();
        engine::Log::Warning("Task '" + DisplayName() + "' of '" + (object ? object->Name() : std::string()) +
                                 "' found no walkable point at least " + std::to_string(inner) +
                                 " from its centre in " + std::to_string(kMaxAttempts) +
                                 " tries; it keeps the farthest",
                             object);
    }
    storePointValue.SetValue(farthest);
    return platform::behaviour::TaskStatus::Success;
}

} // namespace quarnis
