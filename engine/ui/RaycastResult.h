#pragma once
// One graphic under a screen point, as a raycaster found it (GraphicRaycaster.h).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RaycastResult {
    // The graphic's object; empty for no hit.
    Ref<SceneObject> object;
    // The GraphicRaycaster that found it.
    Ref<Behaviour> module;
    // The sorting order of the graphic's root canvas, the root canvas's place in the draw order (-1 until
    // the event system sorts the hits) and the graphic's rank in its root canvas's draw order (higher is
    // drawn later; only the graphics that could be hit are counted).
    int sortingOrder = 0;
    int canvasRank = -1;
    int depth = 0;
    // From the camera along its ray (0 over everything).
    float distance = 0.0f;
    Vector2 screenPosition;
    // Where the point meets the graphic's plane.
    Vector3 worldPosition;

    bool IsValid() const { return object.IsAlive(); }
};

} // namespace engine
