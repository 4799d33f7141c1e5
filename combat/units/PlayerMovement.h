#pragma once
// Moves the player character's rigid body, and offers a wall check that pushes a planned position out
// of the walls by casting the character's circle (the run moves without it).

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <array>
#include <span>

namespace engine {
class Transform;
}

namespace quarnis {

class PlayerMovement : public engine::ScriptBehaviour {
public:
    // Moves the body to its transform's position + motion at the next physics step.
    void Move(engine::Vector2 motion);
    // The position + motion, pushed out along the motion and along the motion turned by ± each angle.
    engine::Vector2 GetValidPosition(engine::Vector2 motion, std::span<const float> testAngles);
    // The push-out of a circle of `radius` cast from p along d for `radius`: zero without a hit that
    // counts, else the hit's normal × (1 − fraction) × radius.
    engine::Vector2 GetValidDirectionAdjustment(engine::Vector2 position, engine::Vector2 direction);
    float Radius() const { return radius; }

    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::CircleCollider2D> _collider;
    engine::LayerMask collisionLayers;
    float BonusColliderRadiusSizeForWallCheck = 0.05f;
    bool drawDebug = false;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody2D", _rigidbody2D);
        v("_collider", _collider);
        v("collisionLayers", collisionLayers);
        v("BonusColliderRadiusSizeForWallCheck", BonusColliderRadiusSizeForWallCheck);
        v("drawDebug", drawDebug);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> _transform;
    float radius = 0.0f;
    std::array<engine::RaycastHit2D, 2> hitsAdv{};
};

} // namespace quarnis
