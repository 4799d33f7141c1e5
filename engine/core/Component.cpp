#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace engine {
namespace {

// The object whose component is being constructed (SceneObject::AddComponent sets it).
thread_local detail::ComponentConstruction* t_construction = nullptr;

} // namespace

detail::ComponentConstruction::ComponentConstruction(SceneObject* owner_, int order_) : owner(owner_), order(order_) {
    t_construction = this;
}
detail::ComponentConstruction::~ComponentConstruction() { t_construction = nullptr; }

Component::Component() {
    AddCoreType(CoreType::Component);
    if (!t_construction) throw std::logic_error("Components are made with SceneObject::AddComponent<T>()");
    _owner = t_construction->owner;
    _order = t_construction->order;
    _sequence = detail::Lifecycle::NextSequence();
    // A component constructed inside another's constructor must not inherit this owner by mistake.
    t_construction = nullptr;
}

Component::~Component() = default;

Transform* Component::GetTransform() const { return _owner->GetTransform(); }

void Component::CloneInto(Component&) const {}

void Component::DestroyNow() { detail::Lifecycle::DestroyComponentNow(this); }

} // namespace engine
