#pragma once
// The record a projectile's `Destroyed` signal carries: what it hit and, for a damageable, with which
// collider (may be empty; it reads as empty once that collider is destroyed).

#include "combat/attack/ProjectileTargetType.h"

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

struct ProjectileTarget {
    ProjectileTarget() = default;
    explicit ProjectileTarget(ProjectileTargetType type) : TargetType(type) {}
    ProjectileTarget(ProjectileTargetType type, engine::Collider2D* collider)
        : TargetType(type), TargetCollider(collider) {}

    ProjectileTargetType TargetType = ProjectileTargetType::Unknown;
    engine::Ref<engine::Collider2D> TargetCollider;
};

} // namespace quarnis
