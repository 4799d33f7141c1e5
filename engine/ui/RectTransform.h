#pragma once
// The transform of UI objects: a rectangle placed by anchors in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; the pivot a fraction of this one. The anchored
// position is where the pivot sits relative to the anchor reference point (the anchors' rectangle at
// the pivot's fraction), and the size delta what the rectangle adds to the anchors' rectangle. A
// parent that is not a rect transform counts as a zero rectangle at its origin. Changing anchors,
// pivot or size keeps the anchored positions of this transform and of the rect transforms below it,
// as a layout would. A re-parent that keeps the local position (worldPositionStays false) keeps the
// anchored position; one that keeps the world position keeps that instead. A move through the plain
// Transform setters is read back as a new anchored position. Components that listen hear of size
// changes, re-parents and changes of the children (RectTransformListener.h).

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() { AddCoreType(CoreType::RectTransform); }

    // The transform as a rect transform, or nullptr: a flag test, where a failed cast would walk the
    // type tree.
    static RectTransform* Of(Transform* transform) {
        return transform && transform->Is(CoreType::RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return transform && transform->Is(CoreType::RectTransform) ? static_cast<const RectTransform*>(transform)
                                                                   : nullptr;
    }

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);

    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to
    // the upper-right anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const { return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot is the origin.
    Rect GetRect() const;
    // The same, given the parent's rect (a zero rect for a parent that is not a rect transform), for a
    // walk down the hierarchy that holds it already.
    Rect GetRectIn(const Rect& parentRect) const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along one axis, leaving the anchors where they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with that size along the edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

protected:
    // Each tells the listening components on the object (RectTransformListener.h).
    void OnBeforeParentChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    Rect ParentRect() const;
    // Takes up a local position set through the Transform setters since this transform last placed itself.
    void Sync() const;
    // Puts the local position where the anchored position says.
    void Place();
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Runs a change of the rectangle, then puts the anchored positions of this transform and the rect
    // transforms below it back.
    void ChangeRect(const std::function<void()>& change);
    // Tells the rect transforms whose size is no longer the one recorded, and the parent of the first.
    static void TellResized(const std::vector<RectTransform*>& subtree, const std::vector<Vector2>& sizes);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition{0.0f, 0.0f};
    // The local position as last placed or read; a difference means it was moved from outside.
    mutable Vector3 _placedLocal{0.0f, 0.0f, 0.0f};
    Vector2 _sizeBeforeParentChange{0.0f, 0.0f};
};

} // namespace engine
