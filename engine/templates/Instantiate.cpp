#include "engine/templates/Instantiate.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "engine/templates/TreeBuilder.h"
#include "engine/templates/TreeSnapshot.h"

#include <optional>
#include <stdexcept>

#include <typeinfo>

namespace engine {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// `world`: the copy's world placement, when it is given rather than taken from the data.
SceneObject* Copy(const ObjectTreeData& data, Transform* parent, bool worldPositionStays, std::optional<Pose> world) {
    if (parent && !IsAlive(parent)) throw std::invalid_argument("The parent has been destroyed");
    std::vector<SceneObject*> roots = TreeBuilder::Build(data, [&](SceneObject& root, std::size_t) {
        root.SetName(root.Name() + "(Clone)");
        Transform* t = root.GetTransform();
        if (parent) t->SetParent(parent, worldPositionStays);
        if (world) t->SetPositionAndRotation(world->position, world->rotation);
    });
    return roots.front();
}

const SceneObject& Live(const SceneObject* original) {
    if (!IsAlive(original)) throw std::invalid_argument("The object you want to instantiate is null or destroyed");
    return *original;
}

// A template's prototype, once built, is what its copies copy, changes made at run time included.
SceneObject* CopyTemplate(const Template& original, Transform* parent, bool worldPositionStays,
                          std::optional<Pose> world) {
    if (const SceneObject* prototype = original.BuiltPrototype())
        return Copy(TreeSnapshot::Of(*prototype), parent, worldPositionStays, world);
    return Copy(original.Data(), parent, worldPositionStays, world);
}

} // namespace

SceneObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    return CopyTemplate(original, parent, worldPositionStays, std::nullopt);
}

SceneObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return CopyTemplate(original, parent, false, Pose{position, rotation});
}

SceneObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent, bool worldPositionStays) {
    if (!original) throw std::invalid_argument("The template you want to instantiate is null");
    return Instantiate(*original, parent, worldPositionStays);
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    const SceneObject& o = Live(original);
    std::optional<Pose> world;
    if (!parent || worldPositionStays) world = Pose{o.GetTransform()->Position(), o.GetTransform()->Rotation()};
    return Copy(TreeSnapshot::Of(o), parent, false, world);
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Copy(TreeSnapshot::Of(Live(original)), parent, false, Pose{position, rotation});
}

// The copy's component is the one of the same type at the same rank among that type's components, not
// the one at the same position: a component of the copy may destroy itself while waking and shift
// every position after it.
Component* detail::CorrespondingComponent(const Component& original, const SceneObject& copy) {
    const SceneObject& from = *original.GetSceneObject();
    const std::type_info& type = typeid(original);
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
