#pragma once
// A collider's contacts as signals, so that any component listens to them in one place; a relay also
// names the collider that stands for it in casts.

#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/Collision2D.h"

#include "base/signals/Signal.h"

namespace engine {
class Collider2D;
}

namespace quarnis {

class ACollider2DEvents : public engine::ScriptBehaviour {
public:
    using TriggerSignal = base::signals::Signal<engine::Collider2D*>;
    using CollisionSignal = base::signals::Signal<const engine::Collision2D&>;

    TriggerSignal TriggerEnter2D;
    TriggerSignal TriggerStay2D;
    TriggerSignal TriggerExit2D;
    CollisionSignal CollisionEnter2D;
    CollisionSignal CollisionStay2D;
    CollisionSignal CollisionExit2D;

    virtual engine::Collider2D* CastingCollider2D() const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ACollider2DEvents() = default;
};

} // namespace quarnis
