/*
 * Applies anchor and pivot presets to rect transforms and computes where a rectangle or a point
 * lies on screen or in the world. Two lookup functions turn presets into coordinates, and where
 * they have none the setters leave the anchors or the pivot alone. The pixel conversions work
 * directly from position, scale and pivot, the world conversions go through TransformPoint, and
 * GetScreenRect projects through a camera.
 */
#include "core/extensions/RectTransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace quarnis {
namespace {

using engine::Vector2;
using engine::Vector3;

// A template so that const and mutable rect transforms share one check; it returns the pointer so
// that the check can sit inside the first use.
template <class R>
R* Require(R* rect) {
    if (rect == nullptr) throw std::invalid_argument("A rect transform operation needs its rect transform");
    return rect;
}

// Anchor minimum and maximum of a preset; none for BottomStretch and values outside the table.
std::optional<std::pair<Vector2, Vector2>> AnchorsOf(AnchorPresets preset) {
    // x runs from left to right and y from bottom to top, so the top is y = 1. Equal minimum and
    // maximum pin the rectangle to a point, while different ones stretch it along that axis.
    switch (preset) {
    case AnchorPresets::TopLeft: return std::pair{Vector2{0, 1}, Vector2{0, 1}};
    case AnchorPresets::TopCenter: return std::pair{Vector2{0.5f, 1}, Vector2{0.5f, 1}};
    case AnchorPresets::TopRight: return std::pair{Vector2{1, 1}, Vector2{1, 1}};
    case AnchorPresets::MiddleLeft: return std::pair{Vector2{0, 0.5f}, Vector2{0, 0.5f}};
    case AnchorPresets::MiddleCenter: return std::pair{Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}};
    case AnchorPresets::MiddleRight: return std::pair{Vector2{1, 0.5f}, Vector2{1, 0.5f}};
    case AnchorPresets::BottomLeft: return std::pair{Vector2{0, 0}, Vector2{0, 0}};
    case AnchorPresets::BottonCenter: return std::pair{Vector2{0.5f, 0}, Vector2{0.5f, 0}};
    case AnchorPresets::BottomRight: return std::pair{Vector2{1, 0}, Vector2{1, 0}};
    case AnchorPresets::VertStretchLeft: return std::pair{Vector2{0, 0}, Vector2{0, 1}};
    case AnchorPresets::VertStretchRight: return std::pair{Vector2{1, 0}, Vector2{1, 1}};
    case AnchorPresets::VertStretchCenter: return std::pair{Vector2{0.5f, 0}, Vector2{0.5f, 1}};
    case AnchorPresets::HorStretchTop: return std::pair{Vector2{0, 1}, Vector2{1, 1}};
    case AnchorPresets::HorStretchMiddle: return std::pair{Vector2{0, 0.5f}, Vector2{1, 0.5f}};
    case AnchorPresets::HorStretchBottom: return std::pair{Vector2{0, 0}, Vector2{1, 0}};
    case AnchorPresets::StretchAll: return std::pair{Vector2{0, 0}, Vector2{1, 1}};
    case AnchorPresets::BottomStretch: break;
    }
    return std::nullopt;
}

std::optional<Vector2> PivotOf(PivotPresets preset) {
    // There is no default case: a number outside the enum's values matches nothing and ends at
    // nullopt.
    switch (preset) {
    case PivotPresets::TopLeft: return Vector2{0, 1};
    case PivotPresets::TopCenter: return Vector2{0.5f, 1};
    case PivotPresets::TopRight: return Vector2{1, 1};
    case PivotPresets::MiddleLeft: return Vector2{0, 0.5f};
    case PivotPresets::MiddleCenter: return Vector2{0.5f, 0.5f};
    case PivotPresets::MiddleRight: return Vector2{1, 0.5f};
    case PivotPresets::BottomLeft: return Vector2{0, 0};
    case PivotPresets::BottomCenter: return Vector2{0.5f, 0};
    case PivotPresets::BottomRight: return Vector2{1, 0};
    }
    return std::nullopt;
}

const engine::Camera* ScreenRectCamera(const engine::RectTransform& rect) {
    if (const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>()) {
        // A canvas without a world camera does not end the search; the main camera is tried next.
        if (const engine::Camera* camera = canvas->WorldCamera()) return camera;
    }
    if (const engine::Camera* camera = engine::Camera::Main()) return camera;
    if (engine::Camera::AllCamerasCount() > 0) return engine::Camera::AllCameras().front();
    throw std::logic_error("[RectTransformExtensions] GetScreenRect of '" + rect.GetSceneObject()->Name() +
                           "' needs a camera, and there is none");
}

} // namespace

void RectTransformExtensions::SetAnchor(engine::RectTransform* rect, AnchorPresets allign, int offsetX, int offsetY) {
    Require(rect)->SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    if (const auto anchors = AnchorsOf(allign)) {
        rect->SetAnchorMin(anchors->first);
        rect->SetAnchorMax(anchors->second);
    }
}

void RectTransformExtensions::SetPivot(engine::RectTransform* rect, PivotPresets preset) {
    Require(rect);
    if (const auto pivot = PivotOf(preset)) rect->SetPivot(*pivot);
}

void RectTransformExtensions::ResetOffset(engine::RectTransform* rect) {
    // Offsets are measured from the anchors, so zeros put the corners on them: a stretched
    // rectangle fills its anchor span, and one with point anchors shrinks to no size.
    Require(rect)->SetOffsetMin(Vector2::Zero());
    rect->SetOffsetMax(Vector2::Zero());
}

engine::Rect RectTransformExtensions::ToScreenSpaceRect(const engine::RectTransform* rect) {
    const engine::Rect local = Require(rect)->GetRect();
    const Vector3 s = rect->LossyScale();
    const Vector3 p = rect->Position();
    const Vector2 v = rect->Pivot();
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    const Vector2 size{local.width * s.x, local.height * s.y};
    // p is the pivot's position, so the left edge lies pivot.x of the width before it, and the top
    // edge is counted down from the top of the screen. On a screen 1080 high, a 200 by 100
    // rectangle with a centred pivot at (960, 540) gives x = 860 and y = 1080 - 540 - 50 = 490.
    // Rotation is not taken into account.
    return {p.x - size.x * v.x, screenHeight - p.y - size.y * (1.0f - v.y), size.x, size.y};
}

engine::Vector2 RectTransformExtensions::PointLocalToScreenSpace(const engine::RectTransform* rect,
                                                                 engine::Vector2 point) {
    const engine::Rect local = Require(rect)->GetRect();
    const Vector3 s = rect->LossyScale();
    const Vector3 p = rect->Position();
    const Vector2 v = rect->Pivot();
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    // The corner from ToScreenSpaceRect plus the scaled point: for the rectangle in its example at
    // scale 1, (10, 20) gives (870, 510).
    return {p.x + s.x * point.x - s.x * local.width * v.x,
            screenHeight + s.y * point.y - p.y - s.y * local.height * (1.0f - v.y)};
}

engine::Vector3 RectTransformExtensions::PointLocalToWorldSpace(const engine::RectTransform* rect,
                                                                engine::Vector3 point) {
    const engine::Rect local = Require(rect)->GetRect();
    const Vector2 v = rect->Pivot();
    // The size is left unscaled because TransformPoint applies the scale itself. For 200 by 100
    // with a centred pivot, the point (0, 0, 0) becomes local (-100, -50, 0).
    return rect->TransformPoint({point.x - local.width * v.x, point.y - (1.0f - v.y) * local.height, point.z});
}

engine::Vector3 RectTransformExtensions::PointRelativeLocalToWorldSpace(const engine::RectTransform* rect,
                                                                        engine::Vector3 point) {
    const engine::Rect local = Require(rect)->GetRect();
    const float w = local.width;
    const float h = local.height;
    const Vector2 v = rect->Pivot();
    // For the same rectangle the point (1, 1, 0) becomes local (100, 50, 0); z is not a fraction
    // but stays in local units.
    return rect->TransformPoint({point.x * w - w * v.x, point.y * h - (1.0f - v.y) * h, point.z});
}

engine::Rect RectTransformExtensions::GetScreenRect(const engine::RectTransform* rect) {
    const engine::Camera& camera = *ScreenRectCamera(*Require(rect));
    const engine::Rect local = rect->GetRect();
    // Two opposite corners describe the rectangle only while it is not turned relative to the
    // camera's view; their depth in z is dropped.
    const Vector3 min = camera.WorldToScreenPoint(rect->TransformPoint({local.XMin(), local.YMin(), 0.0f}));
    const Vector3 max = camera.WorldToScreenPoint(rect->TransformPoint({local.XMax(), local.YMax(), 0.0f}));
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace quarnis
