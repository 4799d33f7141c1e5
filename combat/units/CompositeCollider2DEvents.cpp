/*
 * Joins the contacts of several relays into one set of signals. Awake makes a forwarder for each
 * listed member and one for the casting member; each forwarder subscribes to its member and
 * dispatches whatever arrives on the composite's signal of the same kind. The composite owns the
 * forwarders, so destroying it ends the subscriptions.
 */
#include "combat/units/CompositeCollider2DEvents.h"

namespace quarnis {

// Passes one member's contacts on to the composite, and takes its listeners off the member when it
// goes, so that a member outliving the composite calls nothing gone.
class CompositeCollider2DEvents::Forwarder {
public:
    // The callbacks hold this object's address, which is why copying is deleted and the forwarders
    // live behind unique pointers: growing the vector must not move them.
    Forwarder(CompositeCollider2DEvents& to, ACollider2DEvents& from) : _to(to), _from(&from) {
        from.TriggerEnter2D.AddListener(TriggerSignal::Callback::Bind(this, &Forwarder::TriggerEnter));
        from.TriggerStay2D.AddListener(TriggerSignal::Callback::Bind(this, &Forwarder::TriggerStay));
        from.TriggerExit2D.AddListener(TriggerSignal::Callback::Bind(this, &Forwarder::TriggerExit));
        from.CollisionEnter2D.AddListener(CollisionSignal::Callback::Bind(this, &Forwarder::CollisionEnter));
        from.CollisionStay2D.AddListener(CollisionSignal::Callback::Bind(this, &Forwarder::CollisionStay));
        from.CollisionExit2D.AddListener(CollisionSignal::Callback::Bind(this, &Forwarder::CollisionExit));
    }
    ~Forwarder() {
        // The member may have been destroyed before the composite; then its signals went with it
        // and nothing is left to remove.
        ACollider2DEvents* from = _from.Get();
        if (from == nullptr) return;
        // Removal has to bind the same object and method as the constructor did, so the two lists
        // of six must stay in step.
        from->TriggerEnter2D.RemoveListener(TriggerSignal::Callback::Bind(this, &Forwarder::TriggerEnter));
        from->TriggerStay2D.RemoveListener(TriggerSignal::Callback::Bind(this, &Forwarder::TriggerStay));
        from->TriggerExit2D.RemoveListener(TriggerSignal::Callback::Bind(this, &Forwarder::TriggerExit));
        from->CollisionEnter2D.RemoveListener(CollisionSignal::Callback::Bind(this, &Forwarder::CollisionEnter));
        from->CollisionStay2D.RemoveListener(CollisionSignal::Callback::Bind(this, &Forwarder::CollisionStay));
        from->CollisionExit2D.RemoveListener(CollisionSignal::Callback::Bind(this, &Forwarder::CollisionExit));
    }
    Forwarder(const Forwarder&) = delete;
    Forwarder& operator=(const Forwarder&) = delete;

private:
    void TriggerEnter(engine::Collider2D* other) { _to.TriggerEnter2D.Dispatch(other); }
    void TriggerStay(engine::Collider2D* other) { _to.TriggerStay2D.Dispatch(other); }
    void TriggerExit(engine::Collider2D* other) { _to.TriggerExit2D.Dispatch(other); }
    void CollisionEnter(const engine::Collision2D& c) { _to.CollisionEnter2D.Dispatch(c); }
    void CollisionStay(const engine::Collision2D& c) { _to.CollisionStay2D.Dispatch(c); }
    void CollisionExit(const engine::Collision2D& c) { _to.CollisionExit2D.Dispatch(c); }

    // A plain reference is enough, since the composite owns this forwarder and outlives it.
    CompositeCollider2DEvents& _to;
    engine::Ref<ACollider2DEvents> _from;
};

// Both are defined here because Forwarder is complete only in this file, and the vector of unique
// pointers needs the full type to delete its elements.
CompositeCollider2DEvents::CompositeCollider2DEvents() = default;
CompositeCollider2DEvents::~CompositeCollider2DEvents() = default;

void CompositeCollider2DEvents::Awake() {
    for (const engine::Ref<ACollider2DEvents>& member : _coliderEvents2D)
        if (ACollider2DEvents* m = member.Get()) Listen(*m);
    // The casting member is heard in addition to the list. If it is also listed once, it has two
    // forwarders and each of its contacts arrives twice.
    if (Collider2DEvents* caster = _raycastingCollider2D.Get()) Listen(*caster);
}

void CompositeCollider2DEvents::Listen(ACollider2DEvents& member) {
    // A composite listed in itself would forward its own contacts for ever.
    if (&member == this) return;
    _forwarders.push_back(std::make_unique<Forwarder>(*this, member));
}

engine::Collider2D* CompositeCollider2DEvents::CastingCollider2D() const {
    Collider2DEvents* caster = _raycastingCollider2D.Get();
    return caster != nullptr ? caster->CastingCollider2D() : nullptr;
}

} // namespace quarnis
