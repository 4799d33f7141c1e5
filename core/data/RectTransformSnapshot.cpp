/*
 * Captures a rect transform's placement, writes it back, and compares and hashes snapshots. The
 * same seven fields run through all four methods, so a new field has to be added to each of them,
 * and to Fields if it is to be stored.
 */
#include "core/data/RectTransformSnapshot.h"

#include "core/data/ExactMathEquality.h"

namespace quarnis::Vanto::DataStructures {

void RectTransformSnapshot::FromRectTransform(const engine::RectTransform& transform) {
    engine::Vector2 anchored = transform.AnchoredPosition();
    // The anchored position has only x and y. ApplyTo ignores z as well, so a z passed to the
    // constructor never reaches a transform, yet it still counts in Equals.
    _Position = engine::Vector3(anchored.x, anchored.y, 0.0f);
    _Rotation = transform.Rotation();
    _Scale = transform.LocalScale();
    _SizeDelta = transform.SizeDelta();
    _AnchorMin = transform.AnchorMin();
    _AnchorMax = transform.AnchorMax();
    _Pivot = transform.Pivot();
}

void RectTransformSnapshot::ApplyTo(engine::RectTransform& transform) const {
    transform.SetAnchoredPosition(engine::Vector2(_Position.x, _Position.y));
    transform.SetRotation(_Rotation);
    transform.SetLocalScale(_Scale);
    transform.SetSizeDelta(_SizeDelta);
    transform.SetAnchorMin(_AnchorMin);
    transform.SetAnchorMax(_AnchorMax);
    transform.SetPivot(_Pivot);
}

bool RectTransformSnapshot::Equals(const RectTransformSnapshot& other) const {
    return ExactlyEqual(_Position, other._Position) && ExactlyEqual(_SizeDelta, other._SizeDelta) &&
           ExactlyEqual(_AnchorMin, other._AnchorMin) && ExactlyEqual(_AnchorMax, other._AnchorMax) &&
           ExactlyEqual(_Pivot, other._Pivot) && ExactlyEqual(_Rotation, other._Rotation) &&
           ExactlyEqual(_Scale, other._Scale);
}

// Folds in only fields that Equals compares; including anything else could give equal snapshots
// different hashes.
std::int32_t RectTransformSnapshot::GetHashCode() const {
    std::int32_t h = static_cast<std::int32_t>(std::hash<engine::Vector3>{}(_Position));
    h = FoldHash(h, _SizeDelta);
    h = FoldHash(h, _AnchorMin);
    h = FoldHash(h, _AnchorMax);
    h = FoldHash(h, _Pivot);
    h = FoldHash(h, _Rotation);
    return FoldHash(h, _Scale);
}

} // namespace quarnis::Vanto::DataStructures
