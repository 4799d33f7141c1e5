#pragma once
// The record a projectile's `Destroyed` signal carries: what it hit and, for a damageable, with which
// collider (may be empty).

#include "combat/attack/ProjectileTargetType.h"

namespace engine {
class Collider2D;
}

namespace quarnis {

struct ProjectileTarget {
    ProjectileTarget() = default;
    explicit ProjectileTarget(ProjectileTargetType type) : TargetType(type) {}
    ProjectileTarget(ProjectileTargetType type, engine::Collider2D* collider)
        : TargetType(type), TargetCollider(collider) {}

    ProjectileTargetType TargetType = ProjectileTargetType::Unknown;
    engine::Collider2D* TargetCollider = nullptr;
};

} // namespace quarnis
