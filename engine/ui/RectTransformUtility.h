#pragma once
// Screen points and UI rectangles. A null camera stands for a canvas drawn over everything, whose
// world units are screen pixels: a screen point is then the line through (x, y) along z. Otherwise the
// point is the camera's ray through it. The forms that take a local-to-world matrix serve callers that
// already hold it (the canvas walk of CanvasTree.h).

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

class Camera;
class RectTransform;
class ScreenProjection;

class RectTransformUtility {
public:
    // Where the line of the screen point meets the rectangle's plane, in the rectangle's local space
    // (the pivot at the origin); false when it misses the plane (parallel, or behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // The same, in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool ScreenPointToWorldPointOnPlane(const Matrix4x4& toWorld, Vector2 screenPoint, const Camera* camera,
                                               Vector3& worldPoint);
    // Whether the screen point lies on the rectangle (minimum edges inside, maximum edges outside).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    // A world point in screen pixels (x, y).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // A local rectangle's corners (bottom left, top left, top right, bottom right) in screen pixels.
    static std::array<Vector2, 4> ScreenCorners(const RectTransform& rect, const Rect& local, const Camera* camera);
    static std::array<Vector2, 4> ScreenCorners(const Matrix4x4& toWorld, const Rect& local, const Camera* camera);
    static std::array<Vector2, 4> ScreenCorners(const Matrix4x4& toWorld, const Rect& local,
                                                const ScreenProjection& projection);
    // The smallest screen rectangle holding the corners.
    static Rect Bounds(const std::array<Vector2, 4>& corners);
};

} // namespace engine
