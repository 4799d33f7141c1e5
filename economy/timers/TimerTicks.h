#pragma once
// Timer durations in seconds as clock ticks, rounded to whole milliseconds (halves away from zero).
// A duration that is not finite, or an expiry outside the calendar (0001-01-01 to 9999-12-31), is an
// std::invalid_argument, so that a bad value never reaches the store.

#include <cstdint>

namespace quarnis {

struct TimerTicks {
    static std::int64_t Of(double seconds);
    // base plus or minus the duration, inside the calendar.
    static std::int64_t After(std::int64_t baseTicks, double seconds);
    static std::int64_t Before(std::int64_t baseTicks, double seconds);
    // The nearest moment inside the calendar, for moments read from a store or moved by the clock.
    static std::int64_t Clamp(std::int64_t ticks);
};

} // namespace quarnis
