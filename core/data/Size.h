#pragma once
// A width and height in whole units (grid sizes). JSON form {"W":..,"H":..}.

#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <string>

namespace quarnis::Vanto::DataStructures {

struct Size {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    constexpr Size() = default;
    constexpr Size(std::int32_t width, std::int32_t height) : Width(width), Height(height) {}

    constexpr std::int32_t Length() const { return Width * Height; }
    constexpr bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && x < Width && y >= 0 && y < Height;
    }
    constexpr bool Contains(engine::Vector2Int cell) const { return Contains(cell.x, cell.y); }
    constexpr bool Equals(const Size& other) const { return Width == other.Width && Height == other.Height; }
    constexpr std::int32_t GetHashCode() const { return Width ^ Height; }
    // "(3, 2)".
    std::string ToString() const { return "(" + std::to_string(Width) + ", " + std::to_string(Height) + ")"; }

    friend constexpr bool operator==(const Size& a, const Size& b) { return a.Equals(b); }

    template <class V>
    void Fields(V& v) {
        v("Width", Width);
        v("Height", Height);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("W", Width);
        v("H", Height);
    }
};

} // namespace quarnis::Vanto::DataStructures
