/*
 * Each frame advances one shared angle, counts the children active in the hierarchy and gives each
 * of them a slot at an equal step from that angle. Both loops must use the same activity test, or
 * the slots would not fill the circle.
 */
#include "runs/abilities/OrbitersRotationController.h"

#include "combat/units/IGameLevelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstddef>

namespace quarnis {

namespace {

constexpr float FullTurn = 6.2831855f;
constexpr float DegreesPerRadian = 57.29578f;

} // namespace

void OrbitersRotationController::Update() {
    _currentAngle += rotationSpeed * engine::Time::DeltaTime();
    engine::Transform* self = GetTransform();
    std::size_t active = 0;
    for (std::size_t i = 0; i < self->ChildCount(); ++i)
        if (self->GetChild(i)->GetSceneObject()->ActiveInHierarchy()) ++active;
    // The angle has already advanced, so a child shown later joins the turn where it would have
    // been.
    if (active == 0) return;
    std::size_t index = 0;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        engine::Transform* child = self->GetChild(i);
        if (!child->GetSceneObject()->ActiveInHierarchy()) continue;
        // With 4 active children and an angle of 0, theta is 0, 1.57, 3.14 and 4.71: the first
        // sits at (0, radius), the second at (radius, 0).
        const float theta = _currentAngle + FullTurn / static_cast<float>(active) * static_cast<float>(index++);
        child->SetLocalPosition(
            engine::Vector3(std::sin(theta) * rotationRadius, std::cos(theta) * rotationRadius, 0.0f));
        child->SetRotation(
            IGameLevelManager::WorldUpRotation *
            engine::Quaternion::AngleAxis(90.0f + theta * DegreesPerRadian, engine::Vector3(0.0f, 0.0f, 1.0f)));
    }
}

} // namespace quarnis
