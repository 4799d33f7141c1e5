#pragma once
// The position channel: a shape around a centre (circle, rectangle, range), two points, two
// transforms or a polyline path, written on both axes or one, and optionally turning the target
// towards where it moves.

#include "visuals/animation/Settings.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class PositionSettings : public Settings {
public:
    // Stored by number; no shape has the number 0.
    enum class Shape : int {
        Circle = 1,
        Rectangle = 2,
        RectangleUniform = 3,
        Range = 4,
        Position = 5,
        PositionByTransform = 6,
        Path = 7,
    };
    PLATFORM_REFLECT_NESTED_ENUM(Shape, Circle, Rectangle, RectangleUniform, Range, Position, PositionByTransform,
                                 Path);
    enum class MoveModes : int { Both = 0, X = 1, Y = 2, Off = 3 };
    PLATFORM_REFLECT_NESTED_ENUM(MoveModes, Both, X, Y, Off);

    class RotationByDirectioan {
    public:
        float MinimalDistance = 0.35f;
        bool FlipScaleY = false;
        bool InverseFlip = false;

        template <class V>
        void Fields(V& v) {
            v("MinimalDistance", MinimalDistance);
            v("FlipScaleY", FlipScaleY);
            v("InverseFlip", InverseFlip);
        }
    };

    class PathEditor {
    public:
        std::vector<engine::Vector3> Path;
        // The progress wraps along the path instead of running on past its ends.
        bool ContinueToStart = true;
        int pathCount = -1;
        TransformAnimatorUltimate* m_TransformAnimator = nullptr;

        void Init(TransformAnimatorUltimate* animator);
        // Editing aid: a point added at the end starts where the target stands.
        bool ValidatePath(const std::vector<engine::Vector3>& points);

        template <class V>
        void Fields(V& v) {
            v("Path", Path);
            v("ContinueToStart", ContinueToStart);
        }
    };

    MoveModes MoveMode = MoveModes::Both;
    bool _RotationByDirection = false;
    RotationByDirectioan RotationSetting;
    Shape _Shape = Shape::Range;
    // The centre of the circle, rectangles and range, and their size.
    engine::Vector2 StartPosition{0.0f, 0.0f};
    engine::Vector2 Range{0.0f, 0.0f};
    engine::Vector2 _StartPosition{0.0f, 0.0f};
    engine::Vector2 _EndPosition{0.0f, 0.0f};
    engine::Ref<engine::Transform> StartTransform;
    engine::Ref<engine::Transform> EndTransform;
    PathEditor _PathEditor;

    void Init(TransformAnimatorUltimate* animator) override;
    // The position at progress t.
    engine::Vector2 PositionAt(float t) const;
    bool IsShapePosition() const;

    template <class V>
    void Fields(V& v) {
        Settings::Fields(v);
        v("MoveMode", MoveMode);
        v("_RotationByDirection", _RotationByDirection);
        v("RotationSetting", RotationSetting);
        v("_Shape", _Shape);
        v("StartPosition", StartPosition);
        v("Range", Range);
        v("_StartPosition", _StartPosition);
        v("_EndPosition", _EndPosition);
        v("StartTransform", StartTransform);
        v("EndTransform", EndTransform);
        v("_PathEditor", _PathEditor);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
