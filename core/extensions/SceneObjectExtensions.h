#pragma once
// Operations on scene objects, components and transforms: component look-ups up the hierarchy,
// get-or-add, the topmost components of a subtree, layers, hide flags and recursive visits, and
// finding objects by path in a scene, inactive ones included. Look-ups return null rather than fail.

#include "engine/core/Component.h"
#include "engine/core/HideFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Scene.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace quarnis {

struct SceneObjectExtensions {
    // The first T on the object or an ancestor, nearest first; objects inactive in the hierarchy only
    // with includeInactive. Walks the hierarchy without collecting anything, so it allocates nothing.
    template <class T>
    static T* GetComponentInParent(const engine::SceneObject* object, bool includeInactive) {
        return object ? object->GetComponentInParent<T>(includeInactive) : nullptr;
    }
    template <class T>
    static T* GetComponentInParent(const engine::Component* component, bool includeInactive) {
        return component ? GetComponentInParent<T>(component->GetSceneObject(), includeInactive) : nullptr;
    }
    // The same from the parent on; null without a parent.
    template <class T>
    static T* GetComponentInParentExclusive(const engine::Component* component, bool includeInactive) {
        const engine::SceneObject* parent = component ? component->GetSceneObject()->ParentObject() : nullptr;
        return GetComponentInParent<T>(parent, includeInactive);
    }

    // T on the object itself, else on its ancestors up to the root, whatever their active state.
    template <class T>
    static T* GetComponentInParents(const engine::SceneObject* object) {
        for (; object; object = object->ParentObject()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static T* GetComponentInParents(const engine::Component* component) {
        return component ? GetComponentInParents<T>(component->GetSceneObject()) : nullptr;
    }
    template <class T>
    static T* GetComponentInParentsExclusive(const engine::Component* component) {
        return component ? GetComponentInParents<T>(component->GetSceneObject()->ParentObject()) : nullptr;
    }

    // The look-up on the object and its ancestors that are active in the hierarchy.
    template <class T>
    static bool TryGetComponentInParent(const engine::SceneObject* object, T*& out) {
        out = GetComponentInParent<T>(object, false);
        return out != nullptr;
    }
    template <class T>
    static bool TryGetComponentInParent(const engine::Component* component, T*& out) {
        out = GetComponentInParent<T>(component, false);
        return out != nullptr;
    }

    template <class T>
    static T* GetOrAddComponent(engine::SceneObject& object) {
        bool newlyAdded = false;
        return GetOrAddComponent<T>(object, newlyAdded);
    }
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject& object, bool& newlyAdded) {
        T* found = object.GetComponent<T>();
        newlyAdded = found == nullptr;
        return found ? found : object.AddComponent<T>();
    }
    // The existing TBase, else a new TConcrete.
    template <class TBase, class TConcrete>
        requires std::derived_from<TConcrete, TBase>
    static TBase* GetOrAddComponent(engine::SceneObject& object) {
        if (TBase* found = object.GetComponent<TBase>()) return found;
        return object.AddComponent<TConcrete>();
    }
    // By run-time type, which must be a component type registered for data; std::invalid_argument
    // otherwise.
    static engine::Component* GetOrAddComponent(engine::SceneObject& object, std::type_index type);

    // Appends the topmost T's of the subtree: a T found ends the visit of its branch.
    template <class T>
    static std::vector<T*>& GetTopComponentsInChildren(const engine::SceneObject& object,
                                                       std::vector<T*>& destination) {
        if (T* found = object.GetComponent<T>()) {
            destination.push_back(found);
            return destination;
        }
        const engine::Transform& t = *object.GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i)
            GetTopComponentsInChildren(*t.GetChild(i)->GetSceneObject(), destination);
        return destination;
    }
    template <class T>
    static std::vector<T*> GetTopComponentsInChildren(const engine::SceneObject& object) {
        std::vector<T*> found;
        GetTopComponentsInChildren(object, found);
        return found;
    }

    // With includeChildren every descendant too, inactive ones included.
    static void SetLayer(engine::SceneObject& object, int layer, bool includeChildren);
    // The object and its descendants, parents before children; those inactive in the hierarchy only
    // with includeInactive. Nothing for a null object.
    static void RunOnChildrenRecursive(engine::SceneObject* object,
                                       const std::function<void(engine::SceneObject&)>& action, bool includeInactive);
    static void SetActive(std::span<engine::SceneObject* const> objects, bool active);
    static void SetActive(const std::vector<engine::SceneObject*>* objects, bool active);
    static void ApplyHideFlagsRecursively(engine::SceneObject& object, engine::HideFlags flags);

    // A path of names from a root ("/Canvas/Panel", either separator), inactive objects included:
    // every object of a matching name is tried, so the first full match wins.
    static engine::Transform* FindIncludingInactiveInAnyOpenedScene(std::string_view path);
    static engine::Transform* FindIncludingInactiveInScene(std::string_view path, engine::Scene scene);
    static engine::Transform* FindIncludingInactiveInScene(std::string_view path,
                                                           std::optional<std::string_view> scenePath);
    static engine::Transform* FindAnywhereWithPath(engine::Transform* transform,
                                                   std::span<const std::string_view> segments, std::size_t depth);

    // The path separators of the path search.
    static constexpr char PathSeparators[2] = {'/', '\\'};
};

} // namespace quarnis
