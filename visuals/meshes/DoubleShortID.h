#pragma once
// A 32-bit id read whole or as its low and high 16-bit halves.

#include <cstdint>

namespace quarnis::Vanto::Render::MeshMerge {

struct DoubleShortID {
    constexpr DoubleShortID() = default;
    constexpr explicit DoubleShortID(std::uint32_t id) : ID(id) {}
    constexpr DoubleShortID(std::uint16_t subId1, std::uint16_t subId2)
        : ID(static_cast<std::uint32_t>(subId1) | (static_cast<std::uint32_t>(subId2) << 16)) {}

    constexpr std::uint16_t SubID1() const { return static_cast<std::uint16_t>(ID & 0xFFFFu); }
    constexpr std::uint16_t SubID2() const { return static_cast<std::uint16_t>(ID >> 16); }

    std::uint32_t ID = 0;

    friend bool operator==(DoubleShortID a, DoubleShortID b) = default;
};

} // namespace quarnis::Vanto::Render::MeshMerge
