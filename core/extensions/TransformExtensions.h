#pragma once
// Operations on transforms: destroying and moving children, the children as a sequence, hierarchy
// paths as text ("/Root/Panel/Button"), positions in the nearest canvas, and resetting placement.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace quarnis {

// The direct children by index from 0, the count read again at every step.
class ChildSequence {
public:
    class Iterator {
    public:
        Iterator(const engine::Transform* parent, std::size_t index) : _parent(parent), _index(index) {}
        engine::Transform* operator*() const { return _parent->GetChild(_index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator!=(const Iterator&) const { return _index < _parent->ChildCount(); }

    private:
        const engine::Transform* _parent;
        std::size_t _index;
    };

    explicit ChildSequence(const engine::Transform& parent) : _parent(&parent) {}
    Iterator begin() const { return {_parent, 0}; }
    Iterator end() const { return {_parent, 0}; }

private:
    const engine::Transform* _parent;
};

struct TransformExtensions {
    // The engine's deferred destroy of every direct child's object not in the list.
    static void DestroyChildren(engine::Transform& transform,
                                const std::vector<engine::Transform*>* excluded = nullptr);
    // At once; a kept child advances the index, a destroyed one does not.
    static void DestroyChildrenImmediate(engine::Transform& transform,
                                         const std::vector<engine::Transform*>* excluded = nullptr);
    // Moves every child, first one first, under the new parent (null: the scene's roots), keeping
    // their order. std::invalid_argument, before anything moves, when the new parent is the transform
    // itself or one of its descendants: the children would never leave.
    static void ReParentChildren(engine::Transform& transform, engine::Transform* newParent, bool worldPositionStays);
    static ChildSequence GetChildren(const engine::Transform& transform) { return ChildSequence(transform); }

    // GetFullPath of the component's transform.
    static std::string GetPath(const engine::Component& component);
    static std::string GetFullPath(const engine::Transform& transform);
    // The transform's path, "/" and the component's type: its catalogue full name, else its
    // qualified C++ name.
    static std::string GetFullPath(const engine::Component& component);

    // The world position in the local space of the nearest canvas among the transform and its active
    // ancestors; zero without one.
    static engine::Vector3 GetCanvasPosition(const engine::Transform& transform);
    // The world camera of that canvas; false (and null) without a canvas or camera.
    static bool TryGetCanvasCamera(const engine::RectTransform& transform, engine::Camera*& camera);
    // World position zero, world rotation identity, local scale one, in that order.
    static void Reset(engine::Transform& transform);
};

} // namespace quarnis
