#pragma once
// One set of signals for a hit area made of several relays: a contact on a member reaches the
// composite's listeners once for each time that member is listed. Casts use the casting member's
// collider.

#include "combat/units/ACollider2DEvents.h"
#include "combat/units/Collider2DEvents.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace quarnis {

class CompositeCollider2DEvents : public ACollider2DEvents {
public:
    CompositeCollider2DEvents();
    ~CompositeCollider2DEvents() override;

    engine::Collider2D* CastingCollider2D() const override;

    std::vector<engine::Ref<ACollider2DEvents>> _coliderEvents2D;
    engine::Ref<Collider2DEvents> _raycastingCollider2D;

    template <class V>
    void Fields(V& v) {
        v("_coliderEvents2D", _coliderEvents2D);
        v("_raycastingCollider2D", _raycastingCollider2D);
    }

protected:
    void Awake() override;

private:
    class Forwarder;
    void Listen(ACollider2DEvents& member);

    // One per listing, so that a member listed twice holds two distinct listeners.
    std::vector<std::unique_ptr<Forwarder>> _forwarders;
};

} // namespace quarnis
