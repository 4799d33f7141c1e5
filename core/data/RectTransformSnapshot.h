#pragma once
// The placement of a rect transform (anchored position, size, anchors, pivot, world rotation, local
// scale), captured to be stored (skins) and applied again later.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace quarnis::Vanto::DataStructures {

class RectTransformSnapshot {
public:
    RectTransformSnapshot() = default;
    explicit RectTransformSnapshot(const engine::RectTransform& transform) { FromRectTransform(transform); }
    RectTransformSnapshot(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale,
                          engine::Vector2 sizeDelta, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                          engine::Vector2 pivot)
        : _Position(position), _SizeDelta(sizeDelta), _AnchorMin(anchorMin), _AnchorMax(anchorMax), _Pivot(pivot),
          _Rotation(rotation), _Scale(scale) {}
    // Anchors and pivot in the middle.
    RectTransformSnapshot(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale,
                          engine::Vector2 sizeDelta)
        : RectTransformSnapshot(position, rotation, scale, sizeDelta, Middle, Middle, Middle) {}

    engine::Vector3 Position() const { return _Position; }
    engine::Quaternion Rotation() const { return _Rotation; }
    engine::Vector3 Scale() const { return _Scale; }
    engine::Vector2 SizeDelta() const { return _SizeDelta; }
    engine::Vector2 AnchorMin() const { return _AnchorMin; }
    engine::Vector2 AnchorMax() const { return _AnchorMax; }
    engine::Vector2 Pivot() const { return _Pivot; }

    // The position is the anchored position with z = 0; the rotation is the world rotation.
    void FromRectTransform(const engine::RectTransform& transform);
    // Anchored position, world rotation, local scale, size delta, anchors, pivot, in this order.
    void ApplyTo(engine::RectTransform& transform) const;

    bool Equals(const RectTransformSnapshot& other) const;
    friend bool operator==(const RectTransformSnapshot& a, const RectTransformSnapshot& b) { return a.Equals(b); }
    std::int32_t GetHashCode() const;

    template <class V>
    void Fields(V& v) {
        v("_Position", _Position);
        v("_SizeDelta", _SizeDelta);
        v("_AnchorMin", _AnchorMin);
        v("_AnchorMax", _AnchorMax);
        v("_Pivot", _Pivot);
        v("_Rotation", _Rotation);
        v("_Scale", _Scale);
    }

private:
    static constexpr engine::Vector2 Middle{0.5f, 0.5f};

    engine::Vector3 _Position = engine::Vector3::Zero();
    engine::Vector2 _SizeDelta = engine::Vector2::Zero();
    engine::Vector2 _AnchorMin = engine::Vector2::Zero();
    engine::Vector2 _AnchorMax = engine::Vector2::Zero();
    engine::Vector2 _Pivot = engine::Vector2::Zero();
    engine::Quaternion _Rotation = engine::Quaternion::Identity();
    engine::Vector3 _Scale = engine::Vector3::One();
};

} // namespace quarnis::Vanto::DataStructures
