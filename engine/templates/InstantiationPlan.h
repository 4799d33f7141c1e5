#pragma once
// What copying one live tree of scene objects takes, worked out once: its objects in build order with
// their parents, transform types and component types, and every object and component of the tree by
// id, so that a reference between them is turned into the copy's counterpart with one look-up. Running
// the plan builds a copy as TreeBuilder builds one from the tree's snapshot (the same objects, fields
// and order of construction, placement and waking) but copies each field straight from the source, so
// changes made to the source since the plan was made are copied too. A plan fits its source as long as
// the source has the same objects and components in the same order; Keep makes it again when not.

#include "engine/core/ObjectId.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class Transform;
struct DescribedType;

class InstantiationPlan {
public:
    // Where the copy's root goes: under `parent` (keeping its local placement, or with
    // worldPositionStays its world placement), then at `world` when given.
    struct Placement {
        Transform* parent = nullptr;
        bool worldPositionStays = false;
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
    };

    // Throws std::invalid_argument when a component's type is not registered for data or cannot be
    // added from data.
    explicit InstantiationPlan(const SceneObject& source);

    bool Fits(const SceneObject& source) const;
    // The plan in `kept` when it fits the source, else a new one put there.
    static const InstantiationPlan& Keep(const SceneObject& source, std::unique_ptr<InstantiationPlan>& kept);
    // The plan of the source among the few kept for the originals copied last (a room's units and
    // tiles are copied again at each load); the one used longest ago makes room for a new one. Null
    // while the source's plan is being run (a copy of it made from inside its own copy).
    static const InstantiationPlan* Cached(const SceneObject& source);

    // The copy's root, named "<name>(Clone)"; when anything fails nothing of the copy is left.
    SceneObject* Run(const SceneObject& source, const Placement& placement) const;

    std::size_t ObjectCount() const { return _nodes.size(); }

private:
    struct Node {
        ObjectId object;
        std::uint32_t parent; // kNoParent for the root
        std::uint32_t firstPart;
        std::uint32_t partCount; // the transform first, then the other components
        std::uint32_t childCount;
        const DescribedType* transformType;
        bool plainTransform;
    };
    struct Part {
        ObjectId component;
        const DescribedType* type;
    };
    struct Slot {
        ObjectId id;
        std::uint32_t index; // into the copy's objects: a node's, or its parts' after every node
    };
    static constexpr std::uint32_t kNoParent = 0xffffffffu;
    class Mapper;

    void Add(const SceneObject& object, std::uint32_t parent);
    bool Fits(const SceneObject& object, std::size_t& node) const;
    SceneObject* Build(const Placement& placement, std::vector<Object*>& made) const;

    std::vector<Node> _nodes;
    std::vector<Part> _parts;
    std::vector<Slot> _slots; // by id
    mutable std::vector<Object*> _made;
    mutable bool _running = false;
};

} // namespace engine
