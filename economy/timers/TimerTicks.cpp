/*
 * Converts seconds to ticks through whole milliseconds and moves a base moment by them. Of bounds
 * the duration alone, and InCalendar then bounds the sum, so After and Before return a moment
 * inside the calendar or throw.
 */
#include "economy/timers/TimerTicks.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

constexpr double kMaxMilliseconds = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);

std::int64_t InCalendar(std::int64_t baseTicks, std::int64_t delta) {
    // The base may come from a damaged store, so the sum is checked too.
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(baseTicks, delta, &ticks) || ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        throw std::invalid_argument("A timer expiry of " + std::to_string(ticks) + " ticks falls outside the calendar");
    }
    return ticks;
}

} // namespace

std::int64_t TimerTicks::Of(double seconds) {
    // This must come first: a NaN would pass the range test below, since comparisons with it are
    // false.
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("A timer duration must be a finite number of seconds, not " +
                                    std::to_string(seconds));
    }
    // For example, 0.0625 seconds are 62.5 milliseconds and become 63; -0.0625 becomes -63.
    const double milliseconds = std::round(seconds * 1000.0);
    // Checked while still a double, because converting an oversized double to an integer is
    // undefined; the bound also keeps the multiplication below from overflowing.
    if (std::fabs(milliseconds) > kMaxMilliseconds) {
        throw std::invalid_argument("A timer duration of " + std::to_string(seconds) +
                                    " seconds reaches outside the calendar");
    }
    return static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond;
}

std::int64_t TimerTicks::Clamp(std::int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

std::int64_t TimerTicks::After(std::int64_t baseTicks, double seconds) { return InCalendar(baseTicks, Of(seconds)); }

// Negating cannot overflow, as Of stays within plus or minus the calendar's largest tick count.
std::int64_t TimerTicks::Before(std::int64_t baseTicks, double seconds) { return InCalendar(baseTicks, -Of(seconds)); }

} // namespace quarnis
