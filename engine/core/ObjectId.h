#pragma once
// The identity behind every engine handle: a slot in the object table and the generation that slot
// had when the object took it. A destroyed object's slot moves to the next generation, so every
// handle to it fails the look-up instead of reaching freed memory.

#include <cstddef>
#include <cstdint>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: the null id; live slots start at generation 1

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

} // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        // The 64-bit pair itself, as the standard hash of an integer is on this platform.
        return static_cast<std::size_t>((std::uint64_t(id.generation) << 32) | id.index);
    }
};
