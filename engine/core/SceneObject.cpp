/*
 * Builds scene objects and passes their state changes on to Lifecycle and Scenes. Creation runs in
 * a fixed order: Allocate gives the object to Lifecycle, CreateWith constructs the transform, and
 * AttachTransform stores it at index 0 and makes the object a root unless it is created out of
 * scene. The raw pointers returned do not carry ownership.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/ComponentChanges.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Scenes.h"

#include <string>

namespace engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) { AddCoreType(CoreType::SceneObject); }
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Allocate(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    detail::Lifecycle::Adopt(std::move(object));
    return raw;
}

SceneObject* SceneObject::Create(std::string name) { return CreateWith<Transform>(std::move(name)); }

void SceneObject::AttachTransform(std::unique_ptr<Component> transform) {
    // Taken before the move below empties the unique_ptr.
    _transform = static_cast<Transform*>(transform.get());
    // Most objects hold a few components: room for them at once spares the list's first regrowths.
    _components.reserve(8);
    _componentKinds |= transform->CoreTypes();
    _components.push_back(std::move(transform));
    ComponentChanges::Note();
    if (detail::Lifecycle::CreatingOutOfScene()) {
        // Such an object is not added to the roots here; _activeSelf stays true, so the two flags
        // differ.
        _activeInHierarchy = false;
    } else {
        Scenes::AddRoot(this, Scenes::ActiveScene());
    }
    // Comes last, so that Lifecycle finds the component listed and the root placement done.
    detail::Lifecycle::ComponentAdded(_transform);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Merged first, so ComponentKinds already covers the component when Lifecycle is told of it.
    _componentKinds |= raw->CoreTypes();
    _components.push_back(std::move(component));
    ComponentChanges::Note();
    detail::Lifecycle::ComponentAdded(raw);
}

bool SceneObject::IsKeptAcrossLoads() const { return _scene == Scenes::KeptAcrossLoadsScene(); }

void SceneObject::SetActive(bool active) {
    if (IsDestroyed()) return;
    detail::Lifecycle::SetActive(this, active);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("A scene object can only be in one layer. The layer needs to be in the range [0...31]");
    }
    _layer = layer;
}

SceneObject* SceneObject::ParentObject() const {
    // Null for a root, and while no transform is attached yet.
    Transform* parent = _transform ? _transform->Parent() : nullptr;
    return parent ? parent->GetSceneObject() : nullptr;
}

std::vector<SceneObject*> SceneObject::AllRootObjects() { return Scenes::AllRootObjects(); }

void SceneObject::DestroyNow() { detail::Lifecycle::DestroySceneObjectNow(this); }

} // namespace engine
