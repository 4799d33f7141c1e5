#pragma once
// A part of a scene object. Components are made only by SceneObject::AddComponent<T>() (or by the
// engine for the transform); the constructor already knows its scene object, so a constructor may
// read GetSceneObject(). Life after construction: Awake (at once, or at the object's first activation,
// or when a construction batch closes), OnTransformParentChanged, OnDestroy.

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
namespace detail {
struct Lifecycle;
}

class Component : public Object {
public:
    ~Component() override;

    SceneObject* GetSceneObject() const { return _owner; }
    Transform* GetTransform() const;
    int ExecutionOrderValue() const { return _order; }

    // Look-ups on this component's scene object (defined in SceneObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Copies this component's state into a component of the same type on another object; the
    // template instantiation of a later issue fills it in per type. The default copies nothing.
    virtual void CloneInto(Component& target) const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}

    void DestroyNow() override;

private:
    friend struct detail::Lifecycle;
    friend class SceneObject;

    SceneObject* _owner = nullptr;
    int _order = 0;
    std::uint64_t _sequence = 0;
    bool _awake = false;
    bool _destroying = false;
};

} // namespace engine
