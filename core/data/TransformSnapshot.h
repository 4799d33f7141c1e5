#pragma once
// The local position, rotation and scale of a transform, captured to be stored (skins) and applied
// again later.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace quarnis::Vanto::DataStructures {

class TransformSnapshot {
public:
    TransformSnapshot() = default;
    TransformSnapshot(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale)
        : position(position), rotation(rotation), scale(scale) {}
    explicit TransformSnapshot(const engine::Transform& transform) { FromTransform(transform); }

    engine::Vector3 Position() const { return position; }
    engine::Quaternion Rotation() const { return rotation; }
    engine::Vector3 Scale() const { return scale; }

    void FromTransform(const engine::Transform& transform);
    // Local position, then local rotation, then local scale.
    void ApplyTo(engine::Transform& transform) const;

    // Exact component equality of all three.
    bool Equals(const TransformSnapshot& other) const;
    friend bool operator==(const TransformSnapshot& a, const TransformSnapshot& b) { return a.Equals(b); }
    std::int32_t GetHashCode() const;

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }

private:
    engine::Vector3 position = engine::Vector3::Zero();
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 scale = engine::Vector3::One();
};

} // namespace quarnis::Vanto::DataStructures
