/*
 * Computes a 2D position for a progress t, from a shape around StartPosition, a straight line
 * between two points or transforms, or an edited path. Init must run before the path editor
 * validates, since it supplies the animator and the point count against which growth is noticed.
 */
#include "visuals/animation/PositionSettings.h"

#include "visuals/animation/TransformAnimatorUltimate.h"

#include "visuals/core/MathHelper.h"
#include "visuals/core/ObjectExtensions.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {
namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

} // namespace

void PositionSettings::PathEditor::Init(TransformAnimatorUltimate* animator) {
    m_TransformAnimator = animator;
    // Counting the points already present keeps ValidatePath from treating them as newly added.
    pathCount = static_cast<int>(Path.size());
}

bool PositionSettings::PathEditor::ValidatePath(const std::vector<engine::Vector3>& points) {
    Path = points;
    // When the list has grown since the last check, its last point moves to the target's present
    // local position: with pathCount 3 and four points given, the fourth is placed there. A list
    // of the same or a smaller size is stored unchanged.
    if (!Path.empty() && static_cast<int>(Path.size()) > pathCount && m_TransformAnimator != nullptr &&
        !ObjectExtensions::IsNullOrDestroyed(m_TransformAnimator->Target))
        Path.back() = m_TransformAnimator->Target->LocalPosition();
    pathCount = static_cast<int>(Path.size());
    return true;
}

void PositionSettings::Init(TransformAnimatorUltimate* animator) {
    Settings::Init(animator);
    _PathEditor.Init(animator);
}

// These are the shapes that PositionAt builds from StartPosition and Range.
bool PositionSettings::IsShapePosition() const {
    return _Shape == Shape::Circle || _Shape == Shape::Rectangle || _Shape == Shape::RectangleUniform ||
           _Shape == Shape::Range;
}

engine::Vector2 PositionSettings::PositionAt(float t) const {
    switch (_Shape) {
    case Shape::Circle: return StartPosition + Flat(MathHelper::GetCirclePosition(Range.x / 2.0f, Range.y / 2.0f, t));
    case Shape::Rectangle:
        // The offset is the upper left corner of a box centred on StartPosition: (-50, 20) for a
        // Range of (100, 40).
        return StartPosition + engine::Vector2{-Range.x / 2.0f, Range.y / 2.0f} +
               Flat(MathHelper::GetRectPosition(Range.x, Range.y, t));
    case Shape::RectangleUniform:
        return StartPosition + engine::Vector2{-Range.x / 2.0f, Range.y / 2.0f} +
               Flat(MathHelper::GetRectPositionUniform(Range.x, Range.y, t));
    case Shape::Range: {
        // From StartPosition - Range to StartPosition + Range / 2: one and a half ranges, not centred.
        const engine::Vector2 from = StartPosition - Range;
        const engine::Vector2 to = StartPosition + Range / 2.0f;
        // With StartPosition (0, 0) and Range (100, 40), t 0 gives (-100, -40), t 0.5 gives (-25,
        // -10) and t 1 gives (50, 20).
        return from + (to - from) * t;
    }
    // t is not clamped here, so a value above 1 runs past the end point.
    case Shape::Position: return _StartPosition + (_EndPosition - _StartPosition) * t;
    case Shape::PositionByTransform: {
        if (ObjectExtensions::IsNullOrDestroyed(StartTransform) || ObjectExtensions::IsNullOrDestroyed(EndTransform))
            return {0.0f, 0.0f};
        // Both transforms are read at each call, so the line follows them if they move.
        const engine::Vector2 a = Flat(StartTransform->LocalPosition());
        const engine::Vector2 b = Flat(EndTransform->LocalPosition());
        return a + (b - a) * t;
    }
    case Shape::Path: return Flat(MathHelper::GetLinePosition(_PathEditor.Path, t, _PathEditor.ContinueToStart));
    default: return {0.0f, 0.0f};
    }
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
