#pragma once
// A room of a flow and a wave segment in it, ordered by room, then by segment.

#include <compare>
#include <cstddef>

namespace quarnis {

struct FlowSegment {
    int Stage = 0;
    int Segment = 0;

    friend auto operator<=>(const FlowSegment&, const FlowSegment&) = default;
    std::size_t GetHashCode() const { return static_cast<std::size_t>(Segment ^ (Stage * 397)); }
};

} // namespace quarnis
