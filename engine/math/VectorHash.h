#pragma once
// The engine's way of folding the components of a vector into one hash.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine::detail {

inline std::int32_t FloatHash(float f) {
    // +0 and -0 compare equal, so they hash alike.
    if (f == 0.0f) return 0;
    return std::bit_cast<std::int32_t>(f);
}

inline std::size_t CombineHash(std::int32_t a, std::int32_t b) {
    return static_cast<std::size_t>(
        static_cast<std::uint32_t>(a ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(b) << 2)));
}

inline std::size_t CombineHash(std::int32_t a, std::int32_t b, std::int32_t c) {
    return static_cast<std::size_t>(
        static_cast<std::uint32_t>(a ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(b) << 2) ^ (c >> 2)));
}

inline std::size_t CombineHash(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(
        a ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(b) << 2) ^ (c >> 2) ^ (d >> 1)));
}

} // namespace engine::detail
