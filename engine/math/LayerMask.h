#pragma once
// A set of layers as 32 bits, bit n for layer n.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t v) : value(v) {}
    constexpr operator std::int32_t() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    // The mask of the named layers; unknown names are skipped.
    static std::int32_t GetMask(std::initializer_list<std::string_view> names);
    static std::int32_t GetMask(const std::vector<std::string>& names);
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

} // namespace engine
