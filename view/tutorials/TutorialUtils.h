#pragma once
// Placement of the tutorial's overlay objects over the live controls they point at, which may sit under
// another root canvas of another scale.

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Component;
class RectTransform;
class SceneObject;
} // namespace engine

namespace quarnis {

class TutorialUtils {
public:
    // Lays `obj` exactly over `templateObject`: same pivot, same place and the same size in layout
    // units. A missing template is a std::invalid_argument naming "template"; a missing `obj` does
    // nothing; either one not on a rectangle transform is a std::bad_cast.
    static void MatchPosition(engine::SceneObject* obj, engine::SceneObject* templateObject);
    static void MatchPosition(engine::Component* obj, engine::SceneObject* templateObject);
    static void MatchPosition(engine::SceneObject* obj, engine::Component* templateObject);
    static void MatchPosition(engine::Component* obj, engine::Component* templateObject);

    // The box around the targets' rectangles in the units of the root canvas above `hole`. False
    // without a box (no targets, zero width or height); missing targets are passed over.
    static bool BoundingBox(const std::vector<engine::Component*>& targets, const engine::RectTransform& hole,
                            engine::Vector2& centre, engine::Vector2& size);
};

} // namespace quarnis
