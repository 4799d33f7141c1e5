/*
 * Copies a template along one of two routes: from its live prototype through an instantiation
 * plan, or straight from its decoded data through a builder plan while no prototype exists. The
 * prototype is held only by id and looked up at each use, so once it is destroyed elsewhere,
 * copying falls back to the data. The id and both plans are mutable because const methods fill
 * them in on first need.
 */
#include "engine/templates/Template.h"

#include "engine/assets/ReferencePath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TreeBuilder.h"

#include <stdexcept>

namespace engine {

Template::~Template() { DestroyPrototype(); }

void Template::DestroyNow() {
    DestroyPrototype();
    ObjectTree::DestroyNow();
}

SceneObject* Template::BuiltPrototype() const { return dynamic_cast<SceneObject*>(Object::Find(_prototype)); }

SceneObject* Template::Prototype() const {
    if (SceneObject* built = BuiltPrototype()) return built;
    if (IsDestroyed()) throw std::logic_error("The template '" + Name() + "' has been destroyed");
    if (Data().roots.empty()) throw std::logic_error("The template '" + Name() + "' has no root object");
    // Known from the moment the root exists: a template that its own fields refer to finds it.
    TreeBuilder::Build(
        Data(), [this](SceneObject& root, std::size_t) { _prototype = root.Id(); }, true);
    return BuiltPrototype();
}

SceneObject* Template::FindInPrototype(const ReferencePath& path) const {
    SceneObject* object = Prototype();
    if (path.objects.empty()) return object;
    const ReferencePath::Segment& first = path.objects.front();
    // The path starts at the root itself, which is counted among no siblings, so only index 0 can
    // match it.
    if (first.name != object->Name() || first.index != 0) return nullptr;
    for (std::size_t depth = 1; depth < path.objects.size(); ++depth) {
        const ReferencePath::Segment& segment = path.objects[depth];
        const Transform& parent = *object->GetTransform();
        SceneObject* next = nullptr;
        std::size_t seen = 0;
        for (std::size_t i = 0; i < parent.ChildCount() && !next; ++i) {
            SceneObject* child = parent.GetChild(i)->GetSceneObject();
            // The count rises only on a name match. For "Body[1]" the first child named Body
            // compares 0 with 1 and is passed over, the second compares 1 with 1 and is taken.
            if (child->Name() == segment.name && seen++ == segment.index) next = child;
        }
        if (!next) return nullptr;
        object = next;
    }
    return object;
}

SceneObject* Template::Instantiate(const InstantiationPlan::Placement& placement) const {
    const SceneObject* prototype = BuiltPrototype();
    if (!prototype) {
        if (placement.parent && !IsAlive(placement.parent))
            throw std::invalid_argument("The parent has been destroyed");
        if (!_dataPlan) _dataPlan = std::make_unique<TreeBuilder::Plan>(Data());
        std::vector<SceneObject*> roots = TreeBuilder::Build(
            Data(),
            [&](SceneObject& root, std::size_t) {
                root.SetName(root.Name() + "(Clone)");
                // The parent is set before the world placement; the other way round, attaching
                // without worldPositionStays would keep the local values and shift the root.
                Transform* t = root.GetTransform();
                if (placement.parent) t->SetParent(placement.parent, placement.worldPositionStays);
                if (placement.position && placement.rotation)
                    t->SetPositionAndRotation(*placement.position, *placement.rotation);
            },
            false, _dataPlan.get());
        return roots.front();
    }
    return InstantiationPlan::Keep(*prototype, _plan).Run(*prototype, placement);
}

void Template::DestroyPrototype() const {
    SceneObject* built = BuiltPrototype();
    // The id and the plan made from the prototype are cleared before it is destroyed, so code run
    // by the destruction no longer reaches them. The data plan stays, as it doesn't depend on the
    // prototype.
    _prototype = {};
    _plan.reset();
    if (built) Object::DestroyImmediate(built);
}

} // namespace engine
