#pragma once
// Operations on components: get-or-add on the component's object, sorting a transform's children,
// and delayed calls. A delayed call is a routine started on the behaviour: it ends with it, so when
// the behaviour's object is deactivated or destroyed first, the action never runs. A missing action is
// std::invalid_argument ("Value cannot be null.") before anything starts.

#include "core/extensions/SceneObjectExtensions.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <typeindex>

namespace quarnis {

struct ComponentExtensions {
    template <class T>
    static T* GetOrAddComponent(const engine::Component& component) {
        return SceneObjectExtensions::GetOrAddComponent<T>(*component.GetSceneObject());
    }
    template <class T>
    static T* GetOrAddComponent(const engine::Component& component, bool& newlyAdded) {
        return SceneObjectExtensions::GetOrAddComponent<T>(*component.GetSceneObject(), newlyAdded);
    }
    template <class TBase, class TConcrete>
    static TBase* GetOrAddComponent(const engine::Component& component) {
        return SceneObjectExtensions::GetOrAddComponent<TBase, TConcrete>(*component.GetSceneObject());
    }
    static engine::Component* GetOrAddComponent(const engine::Component& component, std::type_index type) {
        return SceneObjectExtensions::GetOrAddComponent(*component.GetSceneObject(), type);
    }

    // Sorts the direct children with the comparison (negative: a first; an unstable sort) and gives
    // each its place in that order as sibling index.
    static void SortChildren(engine::Transform& transform,
                             const std::function<int(engine::Transform*, engine::Transform*)>& comparison);

    // After that many seconds of scaled time, never in this frame, even for 0.
    static engine::RoutineHandle InvokeAfterTime(engine::ScriptBehaviour& component, std::function<void()> action,
                                                 float seconds);
    // The same in unscaled time, so it runs also while time is stopped.
    static engine::RoutineHandle InvokeAfterTimeRealtime(engine::ScriptBehaviour& component,
                                                         std::function<void()> action, float seconds);
    // After that many frames; with 0 or fewer at once, before this returns.
    static engine::RoutineHandle InvokeInFrames(engine::ScriptBehaviour& component, std::function<void()> action,
                                                int frames);
    static engine::RoutineHandle InvokeNextFrame(engine::ScriptBehaviour& component, std::function<void()> action);
    // At the end of the current frame, after rendering.
    static engine::RoutineHandle InvokeOnEndOfFrame(engine::ScriptBehaviour& component, std::function<void()> action);
    // Once the condition holds (asked now, then once per frame); the condition is not checked.
    static engine::RoutineHandle InvokeWhen(engine::ScriptBehaviour& component, std::function<bool()> condition,
                                            std::function<void()> action);
};

} // namespace quarnis
