#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = Vector3::Forward();
    if (camera) {
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rect.Rotation() * Vector3::Back();
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.Position() - origin, normal) / facing;
    // Over everything the line runs both ways; a camera sees only what is in front of it.
    if (camera && distance < 0.0f) return false;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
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
    const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    const std::array<Vector3, 4> corners{
        Vector3{local.XMin(), local.YMin(), 0.0f}, Vector3{local.XMin(), local.YMax(), 0.0f},
        Vector3{local.XMax(), local.YMax(), 0.0f}, Vector3{local.XMax(), local.YMin(), 0.0f}};
    std::array<Vector2, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(camera, toWorld.MultiplyPoint3x4(corners[i]));
    return out;
}

Rect RectTransformUtility::Bounds(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners) {
        min = Vector2::Min(min, c);
        max = Vector2::Max(max, c);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace engine
