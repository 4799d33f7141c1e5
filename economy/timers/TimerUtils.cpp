/*
 * Works out how long it is until a wanted time of day and turns epoch counts into date-times. The
 * duration forms clamp their input, make it ticks since midnight and go through UntilTimeOfDay;
 * the weekday form then adds whole days. The Local and Utc forms differ only in which of the
 * service's clocks they read.
 */
#include "economy/timers/TimerUtils.h"

#include "economy/timers/ITimerManager.h"

#include "core/services/Services.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

ITimerManager& TimerService() {
    ITimerManager* service = Service<ITimerManager>();
    if (service == nullptr) throw std::logic_error("[TimerUtils] No timer service is registered");
    return *service;
}

base::runtime::TimeSpan SpanOf(std::int64_t count, std::int64_t ticksPerUnit, const char* unit) {
    std::int64_t ticks = 0;
    // Only the multiplication is checked here; a negative count is accepted and gives a span
    // before the epoch.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) {
        throw std::out_of_range("A timestamp of " + std::to_string(count) + " " + unit + " is beyond the calendar");
    }
    return base::runtime::TimeSpan(ticks);
}

} // namespace

TimerUtils::TimeSpan TimerUtils::UntilTimeOfDay(DateTime currentTime, std::int64_t targetTicks) {
    const std::int64_t current = currentTime.TimeOfDay().Ticks();
    // The same moment counts as reached, so the result is zero and not a full day.
    if (current <= targetTicks) return TimeSpan(targetTicks - current);
    // The target has passed today, so this is the rest of today plus the target. From 22:00 to
    // 06:00 that is 24 - 22 + 6 = 8 hours.
    return TimeSpan(TimeSpan::TicksPerDay - current + targetTicks);
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForHour(DateTime currentTime, int hour) {
    // Hour 24 means the coming midnight: at 22:00 it gives 2 hours, and at 00:00 a full 24, where
    // hour 0 gives zero.
    return UntilTimeOfDay(currentTime, std::clamp(hour, 0, 24) * TimeSpan::TicksPerHour);
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForTimeOfDay(DateTime currentTime, int hours, int minutes,
                                                                   int seconds) {
    const std::int64_t target = std::clamp(hours, 0, 23) * TimeSpan::TicksPerHour +
                                std::clamp(minutes, 0, 59) * TimeSpan::TicksPerMinute +
                                std::clamp(seconds, 0, 59) * TimeSpan::TicksPerSecond;
    return UntilTimeOfDay(currentTime, target);
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForTimeOfDay(DateTime currentTime, DayOfWeek day, int hours,
                                                                   int minutes, int seconds) {
    const TimeSpan base = GetExpirationDurationForTimeOfDay(currentTime, hours, minutes, seconds);
    // The weekday is taken where the time of day is next reached, which may be tomorrow; today's
    // weekday would be a day off after a wrap past midnight.
    const int weekday = static_cast<int>(currentTime.Add(base).DayOfWeek());
    // Adding 7 keeps the dividend from going negative. On Wednesday at 22:00, aiming for Monday
    // 06:00, the base is 8 hours and lands on Thursday. Monday lies three weekdays before it, so
    // (-3 + 7) % 7 = 4 days are added: 4 days and 8 hours in all.
    const int days = (static_cast<int>(day) + 7 - weekday) % 7;
    return TimeSpan(days * TimeSpan::TicksPerDay + base.Ticks());
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForLocalTimeOfDay(int hours, int minutes, int seconds) {
    return GetExpirationDurationForTimeOfDay(TimerService().GetCurrentLocalDateTime(), hours, minutes, seconds);
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForLocalTimeOfDay(DayOfWeek day, int hours, int minutes,
                                                                        int seconds) {
    return GetExpirationDurationForTimeOfDay(TimerService().GetCurrentLocalDateTime(), day, hours, minutes, seconds);
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForUtcTimeOfDay(int hours, int minutes, int seconds) {
    return GetExpirationDurationForTimeOfDay(TimerService().GetCurrentUtcDateTime(), hours, minutes, seconds);
}

TimerUtils::TimeSpan TimerUtils::GetExpirationDurationForUtcTimeOfDay(DayOfWeek day, int hours, int minutes,
                                                                      int seconds) {
    return GetExpirationDurationForTimeOfDay(TimerService().GetCurrentUtcDateTime(), day, hours, minutes, seconds);
}

TimerUtils::DateTime TimerUtils::DateTimeFromTimestamp(TimeSpan timeStamp) {
    return DateTime(1970, 1, 1).Add(timeStamp);
}

TimerUtils::DateTime TimerUtils::DateTimeFromTimestampInSeconds(std::int64_t seconds) {
    return DateTimeFromTimestamp(SpanOf(seconds, TimeSpan::TicksPerSecond, "seconds"));
}

TimerUtils::DateTime TimerUtils::DateTimeFromTimestampInMilliseconds(std::int64_t milliseconds) {
    return DateTimeFromTimestamp(SpanOf(milliseconds, TimeSpan::TicksPerMillisecond, "milliseconds"));
}

std::int32_t TimerUtils::GetTimeStampUTCForNow() {
    const TimeSpan sinceEpoch = DateTime::UtcNow() - DateTime::UnixEpoch;
    // Integer division drops the started second, so 1.9 seconds count as 1.
    return static_cast<std::int32_t>(sinceEpoch.Ticks() / TimeSpan::TicksPerSecond);
}

} // namespace quarnis
