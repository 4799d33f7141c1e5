#pragma once
// The part of a window-animation target that an animation kind moves: its transform, or one of its
// components. A missing target or part is a clear error naming the kind, never a null access.

#include "engine/core/SceneObject.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnis::WindowTweenTargets {

inline engine::SceneObject& RequireTarget(engine::SceneObject* target, std::string_view kind) {
    if (!engine::IsAlive(target)) throw std::invalid_argument("[" + std::string(kind) + "] No animation target");
    return *target;
}

template <class T>
T& RequireComponent(engine::SceneObject* target, std::string_view kind, std::string_view part) {
    engine::SceneObject& object = RequireTarget(target, kind);
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::invalid_argument("[" + std::string(kind) + "] '" + object.Name() + "' has no " + std::string(part));
    }
    return *component;
}

} // namespace quarnis::WindowTweenTargets
