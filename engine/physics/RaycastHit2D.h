#pragma once
// One hit of a ray, shape or collider cast: the collider, where and with which surface normal, how far
// along the cast (in units and as a fraction of the cast's length). A query that found nothing gives
// a hit with no collider.

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
