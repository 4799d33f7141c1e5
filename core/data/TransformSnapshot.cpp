/*
 * Copies a transform's local position, rotation and scale into a snapshot, writes them back, and
 * compares or hashes the stored values.
 */
#include "core/data/TransformSnapshot.h"

#include "core/data/ExactMathEquality.h"

namespace quarnis::Vanto::DataStructures {

void TransformSnapshot::FromTransform(const engine::Transform& transform) {
    position = transform.LocalPosition();
    rotation = transform.LocalRotation();
    scale = transform.LocalScale();
}

void TransformSnapshot::ApplyTo(engine::Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

bool TransformSnapshot::Equals(const TransformSnapshot& other) const {
    return ExactlyEqual(position, other.position) && ExactlyEqual(rotation, other.rotation) &&
           ExactlyEqual(scale, other.scale);
}

// The position's hash is the seed, and rotation then scale are folded into it, so the hash draws
// on the same three fields that Equals compares.
std::int32_t TransformSnapshot::GetHashCode() const {
    std::int32_t h = static_cast<std::int32_t>(std::hash<engine::Vector3>{}(position));
    h = FoldHash(h, rotation);
    return FoldHash(h, scale);
}

} // namespace quarnis::Vanto::DataStructures
