#pragma once
// Component-by-component exact equality of engine vectors and quaternions (the engine's == is
// approximate), for the snapshot records' equality.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace quarnis::Vanto::DataStructures {

inline bool ExactlyEqual(engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; }
inline bool ExactlyEqual(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool ExactlyEqual(engine::Quaternion a, engine::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// h = h * 397 XOR hash(next), 32-bit wrapping.
template <class T>
std::int32_t FoldHash(std::int32_t h, const T& next) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 397u ^
                                     static_cast<std::uint32_t>(std::hash<T>{}(next)));
}

} // namespace quarnis::Vanto::DataStructures
