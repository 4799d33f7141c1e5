#pragma once
// The relay on a collider's own object: each of its contacts goes out on the signal of the same name.

#include "combat/units/ACollider2DEvents.h"

#include "engine/physics/ContactHandler2D.h"

namespace quarnis {

class Collider2DEvents : public ACollider2DEvents, public engine::IContactHandler2D {
public:
    // The collider on this relay's object; null when there is none.
    engine::Collider2D* CastingCollider2D() const override;

    void OnTriggerEnter2D(engine::Collider2D* other) override { TriggerEnter2D.Dispatch(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { TriggerStay2D.Dispatch(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { TriggerExit2D.Dispatch(other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { CollisionEnter2D.Dispatch(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { CollisionStay2D.Dispatch(collision); }
    void OnCollisionExit2D(const engine::Collision2D& collision) override { CollisionExit2D.Dispatch(collision); }
};

} // namespace quarnis
