/*
 * Converts between screen points and UI rectangles in both directions. Screen-to-rectangle calls
 * all pass through ScreenPointToWorldPointOnPlane, which intersects a line with the rectangle's
 * plane; the local form then takes the hit back through the inverse matrix, and the containment
 * test checks that local point. In the other direction the ScreenCorners overloads narrow down to
 * the one taking a ScreenProjection. Nothing is kept between calls, and an output point is written
 * only when the call returns true.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/ScreenProjection.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointOnPlane(const Matrix4x4& toWorld, Vector2 screenPoint,
                                                          const Camera* camera, Vector3& worldPoint) {
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = Vector3::Forward();
    if (camera) {
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        origin = ray.origin;
        direction = ray.direction;
    }
    // The plane is spanned by the local x and y axes, whatever the scale.
    const Vector3 normal =
        Vector3::Cross(toWorld.MultiplyVector(Vector3::Right()), toWorld.MultiplyVector(Vector3::Up())).Normalized();
    // Near zero the line runs along the plane and the division below would blow up. The normal's
    // sign does not matter: flipping it negates both the dividend and the divisor.
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const Vector3 onPlane = toWorld.MultiplyPoint3x4(Vector3::Zero());
    // From (3, 4, 0) along +z to a plane at z = 10 with normal (0, 0, 1), this is 10 / 1 = 10, so
    // the hit is (3, 4, 10).
    const float distance = Vector3::Dot(onPlane - origin, normal) / facing;
    // Over everything the line runs both ways; a camera sees only what is in front of it.
    if (camera && distance < 0.0f) return false;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    return ScreenPointToWorldPointOnPlane(rect.LocalToWorldMatrix(), screenPoint, camera, worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // Read once, so that the hit and the inverse use the same matrix. The hit lies in the
    // rectangle's plane, so its local z is zero up to rounding and can be dropped.
    const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    Vector3 world;
    if (!ScreenPointToWorldPointOnPlane(toWorld, screenPoint, camera, world)) return false;
    const Vector3 local = toWorld.Inverse().MultiplyPoint3x4(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

std::array<Vector2, 4> RectTransformUtility::ScreenCorners(const RectTransform& rect, const Rect& local,
                                                           const Camera* camera) {
    return ScreenCorners(rect.LocalToWorldMatrix(), local, camera);
}

std::array<Vector2, 4> RectTransformUtility::ScreenCorners(const Matrix4x4& toWorld, const Rect& local,
                                                           const Camera* camera) {
    // Builds a projection for this one call; a caller with many rectangles under one camera can
    // build it once and use the overload below.
    return ScreenCorners(toWorld, local, ScreenProjection(camera));
}

std::array<Vector2, 4> RectTransformUtility::ScreenCorners(const Matrix4x4& toWorld, const Rect& local,
                                                           const ScreenProjection& projection) {
    const std::array<Vector3, 4> corners{
        Vector3{local.XMin(), local.YMin(), 0.0f}, Vector3{local.XMin(), local.YMax(), 0.0f},
        Vector3{local.XMax(), local.YMax(), 0.0f}, Vector3{local.XMax(), local.YMin(), 0.0f}};
    std::array<Vector2, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = projection.ToScreen(toWorld.MultiplyPoint3x4(corners[i]));
    return out;
}

Rect RectTransformUtility::Bounds(const std::array<Vector2, 4>& corners) {
    // Starting from a corner rather than zero keeps the screen origin out of the result: corners
    // spanning x 5 to 8 give 5..8, not 0..8.
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners) {
        min = Vector2::Min(min, c);
        max = Vector2::Max(max, c);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace engine
