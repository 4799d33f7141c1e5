/*
 * Finds, adds and bulk-edits components and objects by walking the transform hierarchy. Layer,
 * hide-flag and visit operations handle an object first and then recurse through its transform's
 * children. The path searches narrow step by step: all scenes to one scene, one scene to its
 * roots, and each root to a recursive match of one name per level. Nothing is cached between
 * calls, so each search reads the hierarchy as it stands.
 */
#include "core/extensions/SceneObjectExtensions.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedType.h"
#include "engine/scenes/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

using engine::SceneObject;
using engine::Transform;

engine::Component* SceneObjectExtensions::GetOrAddComponent(SceneObject& object, std::type_index type) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component* c = object.GetComponentAt(i);
        // A component of a derived type satisfies the request too; with several matches the lowest
        // component index wins.
        if (base::runtime::TypeCatalogue::IsAssignableFrom(type, std::type_index(typeid(*c)))) return c;
    }
    // Reached only when no present component fits, so a type that can't be added still succeeds if
    // the object already carries a match.
    const engine::DescribedType* described = engine::DescribedType::Find(type);
    if (!described || !described->addComponent)
        throw std::invalid_argument(std::string("'") + type.name() + "' is not a component type that can be added");
    return described->addComponent(object);
}

void SceneObjectExtensions::SetLayer(SceneObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    const Transform& t = *object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) SetLayer(*t.GetChild(i)->GetSceneObject(), layer, true);
}

void SceneObjectExtensions::RunOnChildrenRecursive(SceneObject* object, const std::function<void(SceneObject&)>& action,
                                                   bool includeInactive) {
    // An inactive object ends the visit of its whole branch, since its descendants are inactive in
    // the hierarchy as well.
    if (!engine::IsAlive(object) || (!includeInactive && !object->ActiveInHierarchy())) return;
    action(*object);
    // Read after the action has run, so children the action adds to this object are visited too.
    // The action must leave the object itself in existence.
    const Transform& t = *object->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        RunOnChildrenRecursive(t.GetChild(i)->GetSceneObject(), action, includeInactive);
}

void SceneObjectExtensions::SetActive(std::span<SceneObject* const> objects, bool active) {
    for (SceneObject* object : objects) {
        if (engine::IsAlive(object)) object->SetActive(active);
    }
}

// A null list is accepted and does nothing.
void SceneObjectExtensions::SetActive(const std::vector<SceneObject*>* objects, bool active) {
    if (objects) SetActive(std::span<SceneObject* const>(*objects), active);
}

void SceneObjectExtensions::ApplyHideFlagsRecursively(SceneObject& object, engine::HideFlags flags) {
    object.SetHideFlags(flags);
    const Transform& t = *object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) ApplyHideFlagsRecursively(*t.GetChild(i)->GetSceneObject(), flags);
}

Transform* SceneObjectExtensions::FindIncludingInactiveInAnyOpenedScene(std::string_view path) {
    // Scenes are tried in index order; one that is invalid or not loaded yields null and the
    // search moves on.
    for (std::size_t i = 0; i < engine::Scenes::SceneCount(); ++i) {
        if (Transform* found = FindIncludingInactiveInScene(path, engine::Scenes::GetSceneAt(i))) return found;
    }
    return nullptr;
}

Transform* SceneObjectExtensions::FindIncludingInactiveInScene(std::string_view path, engine::Scene scene) {
    if (path.empty() || !scene.IsValid() || !scene.IsLoaded()) return nullptr;
    auto isSeparator = [](char c) {
        return std::find(std::begin(PathSeparators), std::end(PathSeparators), c) != std::end(PathSeparators);
    };
    // Drops a single leading separator, so "/Canvas/Panel" and "Canvas/Panel" search alike. A
    // second one would leave an empty first segment, which matches only a root with an empty name.
    if (isSeparator(path.front())) path.remove_prefix(1);
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    // Runs one step past the last character so that the final segment is stored as well: for
    // "Canvas/Panel", index 6 stores "Canvas" and index 12, the end, stores "Panel". The segments
    // are views into the caller's text, not copies.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || isSeparator(path[i])) {
            segments.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    for (SceneObject* root : scene.GetRootObjects()) {
        if (Transform* found = FindAnywhereWithPath(root->GetTransform(), segments, 0)) return found;
    }
    return nullptr;
}

Transform* SceneObjectExtensions::FindIncludingInactiveInScene(std::string_view path,
                                                               std::optional<std::string_view> scenePath) {
    if (!scenePath) return nullptr;
    return FindIncludingInactiveInScene(path, engine::Scenes::GetSceneByPath(std::string(*scenePath)));
}

Transform* SceneObjectExtensions::FindAnywhereWithPath(Transform* transform, std::span<const std::string_view> segments,
                                                       std::size_t depth) {
    if (!transform || depth >= segments.size() || transform->GetSceneObject()->Name() != segments[depth])
        return nullptr;
    if (depth + 1 == segments.size()) return transform;
    // A failed branch returns null and the next sibling is tried, so with two children named
    // "Panel" the second is still searched when the first lacks the rest of the path.
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        if (Transform* found = FindAnywhereWithPath(transform->GetChild(i), segments, depth + 1)) return found;
    }
    return nullptr;
}

} // namespace quarnis
