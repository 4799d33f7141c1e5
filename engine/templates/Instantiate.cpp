/*
 * Turns copy requests into a placement and a plan run. Templates are handed their placement
 * directly, while live originals are first checked and then copied through a cached, temporary or
 * caller-kept plan. The component lookup serves the header's typed overload, which copies the
 * whole object and then finds the matching component in it.
 */
#include "engine/templates/Instantiate.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/InstantiationPlan.h"
#include "engine/templates/Template.h"

#include <optional>
#include <stdexcept>

#include <typeinfo>

namespace engine {
namespace {

using Placement = InstantiationPlan::Placement;

const SceneObject& Live(const SceneObject* original) {
    if (!IsAlive(original)) throw std::invalid_argument("The object you want to instantiate is null or destroyed");
    return *original;
}

// The flag is false because the plan sets the world pose after parenting, overriding whatever
// parenting left.
Placement At(Transform* parent, Vector3 position, Quaternion rotation) { return {parent, false, position, rotation}; }

// A live original's copy without a parent, or keeping its world placement, takes the original's.
Placement LiveCopy(const SceneObject& o, Transform* parent, bool worldPositionStays) {
    if (!parent || worldPositionStays) return At(parent, o.GetTransform()->Position(), o.GetTransform()->Rotation());
    // Without a pose the copy keeps the local values copied from the original, now relative to the
    // new parent.
    return {parent, false, std::nullopt, std::nullopt};
}

SceneObject* CopyLive(const SceneObject& original, const Placement& placement) {
    // The cache gives null while its plan for this original is running, or when every entry is
    // busy; a plan made for this one copy then does the work.
    if (const InstantiationPlan* plan = InstantiationPlan::Cached(original)) return plan->Run(original, placement);
    return InstantiationPlan(original).Run(original, placement);
}

} // namespace

SceneObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    return original.Instantiate({parent, worldPositionStays, std::nullopt, std::nullopt});
}

SceneObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return original.Instantiate(At(parent, position, rotation));
}

SceneObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent, bool worldPositionStays) {
    if (!original) throw std::invalid_argument("The template you want to instantiate is null");
    return Instantiate(*original, parent, worldPositionStays);
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    const SceneObject& o = Live(original);
    return CopyLive(o, LiveCopy(o, parent, worldPositionStays));
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return CopyLive(Live(original), At(parent, position, rotation));
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent,
                         std::unique_ptr<InstantiationPlan>& plan) {
    const SceneObject& o = Live(original);
    // Keep replaces the caller's plan when it is empty or no longer fits, which ends the life of
    // the old one.
    return InstantiationPlan::Keep(o, plan).Run(o, At(parent, position, rotation));
}

// The copy's component is the one of the same type at the same rank among that type's components, not
// the one at the same position: a component of the copy may destroy itself while waking and shift
// every position after it.
Component* detail::CorrespondingComponent(const Component& original, const SceneObject& copy) {
    const SceneObject& from = *original.GetSceneObject();
    const std::type_info& type = typeid(original);
    // With components A, B, A the second A has rank 1, so the search in the copy passes one live A
    // and returns the next. Subclasses of A do not count, because the types must be equal.
    std::size_t rank = 0;
    for (std::size_t i = 0; i < from.ComponentCount(); ++i) {
        const Component* c = from.GetComponentAt(i);
        if (c == &original) break;
        if (IsAlive(c) && typeid(*c) == type) ++rank;
    }
    for (std::size_t i = 0; i < copy.ComponentCount(); ++i) {
        Component* c = copy.GetComponentAt(i);
        if (!IsAlive(c) || typeid(*c) != type) continue;
        if (rank-- == 0) return c;
    }
    return nullptr;
}

} // namespace engine
