/*
 * Gives the game a clock that runs on engine time from a chosen local start. The constructor turns
 * that start into UTC once, and UtcNowTicks() adds the unscaled time passed since then.
 */
#include "app/autoplay/FrameClock.h"

#include "engine/core/Time.h"

#include <cctype>
#include <cmath>

namespace quarnis::autoplay {

bool FrameClock::TryParseLocal(std::string_view text, base::runtime::DateTime& out) {
    constexpr std::string_view layout = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != layout.size()) return false;
    // This checks the shape only: a month of 13 gets past it and is left to the parser.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (layout[i] == 'd' ? !digit : text[i] != layout[i]) return false;
    }
    base::runtime::DateTime parsed;
    if (!base::runtime::DateTime::TryParseRoundTripKind(text, parsed)) return false;
    out = base::runtime::DateTime::SpecifyKind(parsed, base::runtime::DateTimeKind::Local);
    return true;
}

// A start of 09:00 with an offset of +2 hours is kept as 07:00 UTC.
FrameClock::FrameClock(base::runtime::DateTime localStart, base::runtime::TimeSpan localOffset)
    : _utcStartTicks(localStart.Ticks() - localOffset.Ticks()), _engineStart(engine::Time::UnscaledTimeAsDouble()),
      _offset(localOffset) {}

std::int64_t FrameClock::UtcNowTicks() const {
    // Measured from the start on each call rather than summed up, so rounding to ticks does not
    // build up.
    const double elapsed = engine::Time::UnscaledTimeAsDouble() - _engineStart;
    return _utcStartTicks + static_cast<std::int64_t>(
                                std::llround(elapsed * static_cast<double>(base::runtime::TimeSpan::TicksPerSecond)));
}

} // namespace quarnis::autoplay
