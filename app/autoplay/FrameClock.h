#pragma once
// The device clock of a launch with --clock: it starts at a given local time and moves on with the
// engine's unscaled time, so a day of the game's calendar passes as the simulated frames play it,
// headless or in a window. Local time keeps the machine's offset at the start.

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <cstdint>
#include <string_view>

namespace quarnis::autoplay {

class FrameClock final : public base::runtime::Clock {
public:
    // Reads exactly "YYYY-MM-DDTHH:MM:SS" as a local date-time; false, out untouched, for anything else
    // (another layout, a zone, a date the calendar does not have).
    static bool TryParseLocal(std::string_view text, base::runtime::DateTime& out);

    // Local time reads localStart while the engine's unscaled time is what it is now.
    FrameClock(base::runtime::DateTime localStart, base::runtime::TimeSpan localOffset);

    std::int64_t UtcNowTicks() const override;
    base::runtime::TimeSpan LocalOffset() const override { return _offset; }

private:
    std::int64_t _utcStartTicks;
    double _engineStart;
    base::runtime::TimeSpan _offset;
};

} // namespace quarnis::autoplay
