/*
 * Reads the machine's time and zone offset in 100-nanosecond ticks, and sets the manual clock from
 * DateTime values.
 */
#include "base/runtime/Clock.h"

#include "base/runtime/DateTime.h"

#include <chrono>
#include <ctime>

namespace base::runtime {

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
} // namespace

std::int64_t SystemClock::UtcNowTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Counts in units of 1/10,000,000 second, whatever the library clock's own resolution.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return kUnixEpochTicks + ticks.count();
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return TimeSpan::Zero;
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

ManualClock::ManualClock(const DateTime& utcNow, TimeSpan localOffset)
    : _utcTicks(utcNow.Ticks()), _offsetTicks(localOffset.Ticks()) {}

void ManualClock::SetUtcNow(const DateTime& utcNow) { _utcTicks.store(utcNow.Ticks()); }

// Local 23:59 at an offset of two hours stores 21:59 UTC. The offset is read now, so a later
// SetLocalOffset moves the local time.
void ManualClock::SetLocalNow(const DateTime& localNow) { _utcTicks.store(localNow.Ticks() - _offsetTicks.load()); }

} // namespace base::runtime
