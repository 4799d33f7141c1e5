#pragma once
// An object in a scene: a name, an active flag, a layer, a tag, an ordered list of components whose
// first is always its transform, and the scene it belongs to. The engine owns every scene object;
// code holds raw pointers for the moment and engine::Ref<SceneObject> for longer.
// Component look-ups find the first component that *is a* T (dynamic_cast), so T may be an interface.

#include "engine/core/Component.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Object.h"
#include "engine/core/StorageAllocator.h"
#include "engine/scenes/Scene.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Transform;

namespace detail {
// Constructs a component of this object (the constructor reads its owner from here).
struct ComponentConstruction {
    SceneObject* owner;
    int order;
    ComponentConstruction(SceneObject* owner, int order);
    ~ComponentConstruction();
};
} // namespace detail

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // A new active object with a plain Transform, the last root of the active scene.
    static SceneObject* Create(std::string name = "New Scene Object");
    // The same with a transform of a subclass of Transform (RectTransform for UI objects).
    template <class TTransform>
        requires std::derived_from<TTransform, Transform>
    static SceneObject* CreateWith(std::string name) {
        SceneObject* object = Allocate(std::move(name));
        std::unique_ptr<Component> transform;
        {
            detail::ComponentConstruction construction(object, ExecutionOrder::Of<TTransform>());
            transform.reset(new TTransform());
        }
        object->AttachTransform(std::move(transform));
        return object;
    }

    Transform* GetTransform() const { return _transform; }
    Scene GetScene() const { return _scene; }
    bool IsKeptAcrossLoads() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activation wakes components not yet awake, then enables the enabled ones; deactivation disables
    // them and stops their routines. Both walk the subtree whose active-in-hierarchy changed.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    // Components in order; index 0 is the transform.
    std::size_t ComponentCount() const { return _components.size(); }
    // The core-type bits of the components together (Object::CoreType), so that a walk looking for
    // a kind passes over an object without touching its components.
    std::uint16_t ComponentKinds() const { return _componentKinds; }
    Component* GetComponentAt(std::size_t index) const { return _components.at(index).get(); }
    // Room for that many components in all, so that a copy made to a known shape grows its list once.
    void ReserveComponents(std::size_t count) { _components.reserve(count); }

    // Constructs T on this object (arguments go to its constructor), then wakes it and enables it when
    // the object is active in the hierarchy, unless a ConstructionBatch is open.
    template <class T, class... Args>
    requires std::derived_from<T, Component> T* AddComponent(Args&&... args) {
        static_assert(!std::derived_from<T, Transform>, "an object has exactly one transform");
        std::unique_ptr<T> created;
        {
            detail::ComponentConstruction construction(this, ExecutionOrder::Of<T>());
            created.reset(new T(std::forward<Args>(args)...));
        }
        T* raw = created.get();
        Adopt(std::move(created));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Clears the list, then appends every component that is a T, in component order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        AppendComponents(out);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    template <class T, class... Args>
    T* GetOrAddComponent(Args&&... args) {
        if (T* found = GetComponent<T>()) return found;
        return AddComponent<T>(std::forward<Args>(args)...);
    }

    // Self and descendants, depth first in child order; objects inactive in the hierarchy are skipped
    // (with their subtrees) unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        WalkSubtree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
        out.clear();
        WalkSubtree(includeInactive, [&](const SceneObject& o) {
            o.AppendComponents(out);
            return true;
        });
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(includeInactive, out);
        return out;
    }
    // Self, then each ancestor up to the root; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->ParentObject()) {
            if (!includeInactive && !o->_activeInHierarchy) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const {
        out.clear();
        for (const SceneObject* o = this; o; o = o->ParentObject()) {
            if (includeInactive || o->_activeInHierarchy) o->AppendComponents(out);
        }
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInParent(includeInactive, out);
        return out;
    }

    // Every T in the loaded scenes and the kept-across-loads scene, in scene and hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (SceneObject* root : AllRootObjects()) {
            if (!includeInactive && !root->_activeSelf) continue;
            root->WalkSubtree(includeInactive, [&](const SceneObject& o) {
                o.AppendComponents(out);
                return true;
            });
        }
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (SceneObject* root : AllRootObjects()) {
            if (!includeInactive && !root->_activeSelf) continue;
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    SceneObject* ParentObject() const;

protected:
    void DestroyNow() override;

private:
    friend struct detail::Lifecycle;
    friend class Transform;
    friend class Scenes;

    explicit SceneObject(std::string name);
    static SceneObject* Allocate(std::string name);
    static std::vector<SceneObject*> AllRootObjects();
    void AttachTransform(std::unique_ptr<Component> transform);
    void Adopt(std::unique_ptr<Component> component);

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Visits this object and its descendants in depth-first child order until visit returns false;
    // subtrees inactive in the hierarchy are skipped unless includeInactive.
    template <class F>
    bool WalkSubtree(bool includeInactive, F&& visit) const;

    std::vector<std::unique_ptr<Component>, StorageAllocator<std::unique_ptr<Component>>> _components;
    std::uint16_t _componentKinds = 0;
    Transform* _transform = nullptr;
    Scene _scene;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
};

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class F>
bool SceneObject::WalkSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (std::size_t i = 0; i < _transform->ChildCount(); ++i) {
        if (!_transform->GetChild(i)->GetSceneObject()->WalkSubtree(includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _owner->GetComponents<T>();
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    return _owner->TryGetComponent(out);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return _owner->GetComponentsInParent<T>(includeInactive);
}

} // namespace engine
