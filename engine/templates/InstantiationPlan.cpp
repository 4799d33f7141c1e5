/*
 * Records the shape of an object tree once, then builds copies by replaying it. The constructor
 * flattens the tree into nodes and parts and sorts their ids for lookup; Fits walks a live tree in
 * the same order to tell whether the record still holds. Run builds in two passes, objects and
 * components first and component fields second, with Mapper turning references inside the source
 * tree into references to the copy. Names, flags and field values are not recorded but read from
 * the live source on each run.
 */
#include "engine/templates/InstantiationPlan.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldCopier.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {
namespace {

// The fallback for a type the catalogue lacks is typeid's name, whose spelling depends on the
// compiler.
std::string TypeName(const Component& c) {
    const auto* info = base::runtime::TypeCatalogue::Find(std::type_index(typeid(c)));
    return info ? info->FullName() : typeid(c).name();
}

const DescribedType& Described(const Component& c) {
    const DescribedType* type = DescribedType::Find(std::type_index(typeid(c)));
    if (!type) throw std::invalid_argument("component type '" + TypeName(c) + "' is not registered for data");
    return *type;
}

// Sorting and the binary search must use this same order: index first, then generation, so (3, 2)
// comes before (4, 1).
bool Before(ObjectId a, ObjectId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }

// One per thread, reused: a nested copy (a setter that instantiates) stacks on it.
FieldCopier& Copier() {
    thread_local FieldCopier copier;
    return copier;
}

} // namespace

class InstantiationPlan::Mapper final : public FieldCopier::Mapper {
public:
    Mapper(const InstantiationPlan& plan, const std::vector<Object*>& made) : _plan(plan), _made(made) {}
    // Returns null for an object outside the source tree. An object inside it whose counterpart is
    // not made yet also gives null, which is why component fields wait for the second pass.
    Object* Map(const Object& source) const override {
        const ObjectId id = source.Id();
        auto it = std::lower_bound(_plan._slots.begin(), _plan._slots.end(), id,
                                   [](const Slot& s, ObjectId wanted) { return Before(s.id, wanted); });
        if (it == _plan._slots.end() || it->id != id) return nullptr;
        return _made[it->index];
    }

private:
    const InstantiationPlan& _plan;
    const std::vector<Object*>& _made;
};

InstantiationPlan::InstantiationPlan(const SceneObject& source) {
    Add(source, kNoParent);
    const auto nodes = static_cast<std::uint32_t>(_nodes.size());
    _slots.reserve(_nodes.size() + _parts.size());
    for (std::uint32_t i = 0; i < nodes; ++i) _slots.push_back({_nodes[i].object, i});
    // Parts follow the nodes in the made list: with 2 nodes, part 0 has index 2 and part 3 has
    // index 5.
    for (std::uint32_t i = 0; i < _parts.size(); ++i) _slots.push_back({_parts[i].component, nodes + i});
    std::sort(_slots.begin(), _slots.end(), [](const Slot& a, const Slot& b) { return Before(a.id, b.id); });
}

// Records an object before its children, so a parent's index is lower than theirs; Build relies on
// this to find the parent already made.
void InstantiationPlan::Add(const SceneObject& object, std::uint32_t parent) {
    const Transform& transform = *object.GetTransform();
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    Node node{object.Id(),
              parent,
              static_cast<std::uint32_t>(_parts.size()),
              static_cast<std::uint32_t>(object.ComponentCount()),
              static_cast<std::uint32_t>(transform.ChildCount()),
              &Described(transform),
              typeid(transform) == typeid(Transform)};
    _nodes.push_back(node);
    _parts.push_back({transform.Id(), node.transformType});
    // Component 0 is the transform, recorded just above; it comes with the object and is not added
    // separately.
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        const Component& c = *object.GetComponentAt(i);
        const DescribedType& type = Described(c);
        // Refused while planning, before any object of the copy exists, rather than halfway
        // through a build.
        if (!type.addComponent)
            throw std::invalid_argument("component type '" + TypeName(c) + "' cannot be added from data");
        _parts.push_back({c.Id(), &type});
    }
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) Add(*transform.GetChild(i)->GetSceneObject(), index);
}

bool InstantiationPlan::Fits(const SceneObject& source) const {
    std::size_t node = 0;
    return Fits(source, node) && node == _nodes.size();
}

// The whole recursion shares one cursor, which advances one node per object in the order Add
// recorded them. Ids and counts are compared, not field values, so an edited field keeps the plan,
// while an added, removed, replaced or reordered component or child ends it.
bool InstantiationPlan::Fits(const SceneObject& object, std::size_t& node) const {
    if (node >= _nodes.size()) return false;
    const Node& n = _nodes[node++];
    const Transform& transform = *object.GetTransform();
    if (n.object != object.Id() || n.partCount != object.ComponentCount() || n.childCount != transform.ChildCount())
        return false;
    for (std::size_t i = 0; i < n.partCount; ++i) {
        if (_parts[n.firstPart + i].component != object.GetComponentAt(i)->Id()) return false;
    }
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        if (!Fits(*transform.GetChild(i)->GetSceneObject(), node)) return false;
    }
    return true;
}

const InstantiationPlan& InstantiationPlan::Keep(const SceneObject& source, std::unique_ptr<InstantiationPlan>& kept) {
    // If making the new plan throws, the kept one stays as it was, since the assignment comes
    // last.
    if (!kept || !kept->Fits(source)) kept = std::make_unique<InstantiationPlan>(source);
    return *kept;
}

const InstantiationPlan* InstantiationPlan::Cached(const SceneObject& source) {
    struct Entry {
        ObjectId source;
        std::unique_ptr<InstantiationPlan> plan;
        std::uint64_t used = 0;
    };
    static constexpr std::size_t kKept = 32;
    thread_local std::array<Entry, kKept> entries;
    thread_local std::uint64_t clock = 0;
    Entry* chosen = nullptr;
    for (Entry& e : entries) {
        if (e.plan && e.source == source.Id()) {
            chosen = &e;
            break;
        }
    }
    if (!chosen) {
        // A plan being run is never replaced.
        for (Entry& e : entries) {
            if (e.plan && e.plan->_running) continue;
            // Unused entries have a count of 0 and the clock first gives out 1, so empty entries
            // are taken first, then the least recently used.
            if (!chosen || e.used < chosen->used) chosen = &e;
        }
        if (!chosen) return nullptr;
        chosen->source = source.Id();
        chosen->plan.reset();
    }
    // A nested copy of the same original must not reach Keep, which could replace the plan while
    // Build is still reading it.
    if (chosen->plan && chosen->plan->_running) return nullptr;
    chosen->used = ++clock;
    return &Keep(source, chosen->plan);
}

SceneObject* InstantiationPlan::Run(const SceneObject& source, const Placement& placement) const {
    if (_nodes.empty() || _nodes.front().object != source.Id())
        throw std::logic_error("The plan was made for another object");
    // A nested run of this plan gets a list of its own, because the outer run is still using
    // _made.
    if (_running) {
        std::vector<Object*> made;
        return Build(placement, made);
    }
    _running = true;
    try {
        SceneObject* root = Build(placement, _made);
        _running = false;
        return root;
    } catch (...) {
        _running = false;
        throw;
    }
}

SceneObject* InstantiationPlan::Build(const Placement& placement, std::vector<Object*>& made) const {
    if (placement.parent && !IsAlive(placement.parent)) throw std::invalid_argument("The parent has been destroyed");
    const std::size_t nodes = _nodes.size();
    // Also clears the pointers an earlier run left in the reused list.
    made.assign(nodes + _parts.size(), nullptr);
    Mapper mapper(*this, made);
    FieldCopier& copier = Copier();
    // Puts back an outer copy's mapper on every exit. Being declared before the batch, it is
    // destroyed after it, so this copy's mapper is still set while the batch ends.
    struct MapperScope {
        FieldCopier& copier;
        const FieldCopier::Mapper* previous;
        ~MapperScope() { copier.SetMapper(previous); }
    } scope{copier, copier.GetMapper()};
    copier.SetMapper(&mapper);
    ConstructionBatch batch;
    SceneObject* root = nullptr;
    // Sources are looked up by id at each use, since code run by the copy, such as a setter, may
    // have destroyed one.
    auto sourceOf = [](ObjectId id) -> Object& {
        Object* found = Object::Find(id);
        if (!found) throw std::logic_error("An object of the plan's source has been destroyed");
        return *found;
    };
    try {
        // Made in the order a build from the snapshot makes them: each object placed, then its
        // components constructed, then its children.
        for (std::size_t i = 0; i < nodes; ++i) {
            const Node& n = _nodes[i];
            const auto& from = static_cast<const SceneObject&>(sourceOf(n.object));
            SceneObject* object =
                n.plainTransform ? SceneObject::Create(from.Name()) : n.transformType->createSceneObject(from.Name());
            if (!root) root = object;
            made[i] = object;
            object->ReserveComponents(n.partCount);
            Transform* transform = object->GetTransform();
            transform->ReserveChildren(n.childCount);
            made[nodes + n.firstPart] = transform;
            if (n.parent != kNoParent)
                transform->SetParent(static_cast<SceneObject*>(made[n.parent])->GetTransform(), false);
            object->SetActive(from.ActiveSelf());
            object->SetLayer(from.Layer());
            object->SetTag(from.Tag());
            // The casts to void give the address of the complete object, whatever base class the
            // pointer is typed as.
            copier.CopyDescribed(*n.transformType, dynamic_cast<const void*>(from.GetTransform()),
                                 dynamic_cast<void*>(transform));
            // The order matters: parenting with the stay flag works from the transform fields just
            // copied, and an explicit pose comes last so that it wins. The pose needs both
            // position and rotation; one alone is ignored.
            if (n.parent == kNoParent) {
                object->SetName(object->Name() + "(Clone)");
                if (placement.parent) transform->SetParent(placement.parent, placement.worldPositionStays);
                if (placement.position && placement.rotation)
                    transform->SetPositionAndRotation(*placement.position, *placement.rotation);
            }
            for (std::uint32_t p = 1; p < n.partCount; ++p)
                made[nodes + n.firstPart + p] = _parts[n.firstPart + p].type->addComponent(*object);
        }
        // Every field once every object exists, so references between them find their counterparts.
        for (std::size_t i = 0; i < nodes; ++i) {
            const Node& n = _nodes[i];
            for (std::uint32_t p = 1; p < n.partCount; ++p) {
                const Part& part = _parts[n.firstPart + p];
                auto& from = static_cast<const Component&>(sourceOf(part.component));
                copier.CopyDescribed(*part.type, dynamic_cast<const void*>(&from),
                                     dynamic_cast<void*>(static_cast<Component*>(made[nodes + n.firstPart + p])));
            }
        }
    } catch (...) {
        // The batch was opened outside the try block, so it is still open while the unfinished
        // copy is destroyed.
        if (root) Object::DestroyImmediate(root);
        throw;
    }
    return root;
}

} // namespace engine
