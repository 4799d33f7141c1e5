#pragma once
// The player's total engagement seconds, from the engagement tracker registered now: none without one
// (before it loads, or after a reboot destroyed it) and for a user it does not track.

#include <cstdint>
#include <optional>

namespace quarnis {

class Engagement {
public:
    static std::optional<std::int64_t> Time();
};

} // namespace quarnis
