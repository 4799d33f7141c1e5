#pragma once
// Helpers of the effects framework on scene objects, transforms, UI rectangles and images. Empty
// arguments change nothing (and find nothing). Names are compared by character codes.

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace quarnis {

struct SceneComponentExtensions {
    // Sets the pivot and moves the rectangle back to where it stood.
    static void SetPivot(engine::RectTransform* rect, engine::Vector2 pivot);
    // The anchored position for `to` that lays it over `from` (both drawn over everything, in screen
    // pixels). With centerX, a `from` not anchored at the middle on x shifts the result by its anchor.
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to,
                                                 bool centerX = false);
    static void SetFillParent(engine::RectTransform* rect);
    // Anchors, size delta and anchored position.
    static void CopyFrom(engine::RectTransform* rect, const engine::RectTransform* other);
    // Local scale, size (other's rectangle), anchored position and pivot.
    static void CopySize(engine::RectTransform* rect, const engine::RectTransform* other);
    // Sprite, type, fill amount and method, preserve aspect and colour.
    static void CopyFrom(engine::Image* image, const engine::Image* other);

    // Switch the object on (off) only when it is not so already.
    static void Activate(engine::SceneObject* item);
    static void Deactivate(engine::SceneObject* item);
    // Truncated toward zero; NaN is 0 and values beyond the integer range stop at its ends.
    static int X(engine::Vector2 vector);
    static int Y(engine::Vector2 vector);
    static void EnableChildern(engine::Transform* transform);
    static void DisableChildern(engine::Transform* transform);

    // Every object active in the loaded scenes with the tag, ordered by name.
    static std::vector<engine::SceneObject*> FindSceneObjectsOfTag(const std::string& tag);
    // The objects of every component of type T on an active object, ordered by name.
    template <class T>
    static std::vector<engine::SceneObject*> FindSceneObjectsWithComponent() {
        std::vector<engine::SceneObject*> objects;
        for (T* component : engine::SceneObject::FindObjectsOfType<T>()) objects.push_back(component->GetSceneObject());
        SortByName(objects);
        return objects;
    }
    // Negative, 0 or positive as a's name orders before, with or after b's.
    static int CompareSceneObjects(const engine::SceneObject* a, const engine::SceneObject* b);
    // The first direct child whose tag is `tag`.
    static engine::Transform* FindChildByTag(const engine::Transform* parent, const std::string& tag);
    // The first T on the object or its active descendants whose object is named `name`.
    template <class T>
    static T* GetComponentInChildrenByName(const engine::SceneObject* item, const std::string& name) {
        if (item == nullptr) return nullptr;
        for (T* component : item->GetComponentsInChildren<T>(false)) {
            if (component->GetSceneObject()->Name() == name) return component;
        }
        return nullptr;
    }

    // Starts on the component a routine that waits `delay` scaled seconds, then runs the action once.
    static engine::RoutineHandle Execute(engine::ScriptBehaviour& component, std::function<void()> action, float delay);
    // That routine, not started.
    static engine::Routine ExecuteAfterTime(std::function<void()> action, float delay);

private:
    static void SortByName(std::vector<engine::SceneObject*>& objects);
};

} // namespace quarnis
