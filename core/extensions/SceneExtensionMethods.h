#pragma once
// Look-ups over a scene's root objects.

#include "engine/core/SceneObject.h"
#include "engine/scenes/Scene.h"

namespace quarnis {

struct SceneExtensionMethods {
    // The first root object, in the scene's order, that carries a T; false (and null) when none does.
    template <class T>
    static bool TryGetComponentOnRootObject(engine::Scene scene, T*& component) {
        for (engine::SceneObject* root : scene.GetRootObjects()) {
            if (root->TryGetComponent(component)) return true;
        }
        component = nullptr;
        return false;
    }
};

} // namespace quarnis
