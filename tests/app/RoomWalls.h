/*
 * Takes the smallest and largest wall positions as the edges of a room and tells whether a point
 * lies strictly between them.
 */
#pragma once
// The box between the centres of a room's outer walls: the colliders under its "Walls" object.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace quarnis::test {

// Starts inside out, with left above right and bottom above top, so the first wall sets all four
// edges. Found() stays false for no walls or for a single one, whose edges coincide.
struct RoomWalls {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();

    bool Found() const { return left < right && bottom < top; }
    bool Inside(const engine::Vector3& at) const { return at.x > left && at.x < right && at.y > bottom && at.y < top; }

    static RoomWalls Of(const std::vector<engine::BoxCollider2D*>& colliders) {
        RoomWalls walls;
        for (const engine::BoxCollider2D* wall : colliders) {
            const engine::Transform* parent = wall->GetTransform()->Parent();
            // Only direct children of "Walls" count. Walls at x -5 and 5 and at y -8 and 8 give
            // exactly those edges.
            if (parent == nullptr || parent->GetSceneObject()->Name() != "Walls") continue;
            const engine::Vector3 at = wall->GetTransform()->Position();
            walls.left = std::min(walls.left, at.x);
            walls.right = std::max(walls.right, at.x);
            walls.bottom = std::min(walls.bottom, at.y);
            walls.top = std::max(walls.top, at.y);
        }
        return walls;
    }
};

} // namespace quarnis::test
