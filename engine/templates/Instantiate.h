#pragma once
// Copies of templates and of live objects. A copy is built from the original's serialized fields
// through an instantiation plan (InstantiationPlan.h), as TreeBuilder.h would build it from the
// original's snapshot: references that point inside the copied tree point at the copy's own objects,
// others keep their targets. The copy's root is named "<name>(Clone)" and takes the original's
// active flag; its components are all constructed before any wakes (then wake, then enable).
//
// Placement: with no parent the copy is a root of the active scene; under a parent it keeps the
// original's local placement, or with worldPositionStays its world placement; with a position and
// rotation those are the copy's world placement. A live original's copy without a parent takes the
// original's world position and rotation.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class Component;
class InstantiationPlan;
class SceneObject;
class Template;
class Transform;

SceneObject* Instantiate(const Template& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Throws std::invalid_argument for a null template.
SceneObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);

// Throws std::invalid_argument for a null or destroyed original.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
// The same through a plan kept by the caller (a pool copying one original many times): made again
// only when the original's objects or components changed since.
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent,
                         std::unique_ptr<InstantiationPlan>& plan);

namespace detail {
Component* CorrespondingComponent(const Component& original, const SceneObject& copy);
}

// The copy of the component's object; returns the copy's corresponding component, or null when the
// copy no longer has one (it destroyed itself while waking).
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    SceneObject* copy = Instantiate(original ? original->GetSceneObject() : nullptr, parent, worldPositionStays);
    return dynamic_cast<T*>(detail::CorrespondingComponent(*original, *copy));
}

} // namespace engine
