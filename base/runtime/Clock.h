#pragma once
// The device clock behind DateTime::Now, UtcNow and Today: the current UTC time and the local time
// zone's offset. The system clock reads the machine; ManualClock is set by tests (for example to stand
// just before midnight). Local time uses one fixed offset, with no daylight-saving tables.

#include "base/runtime/TimeSpan.h"

#include <atomic>
#include <cstdint>

namespace base::runtime {

class DateTime;

class Clock {
public:
    virtual ~Clock() = default;
    // Ticks since 0001-01-01 00:00:00 UTC.
    virtual std::int64_t UtcNowTicks() const = 0;
    // Local time minus UTC.
    virtual TimeSpan LocalOffset() const = 0;
};

// The machine's clock; the offset is the C library's for the current moment.
class SystemClock final : public Clock {
public:
    std::int64_t UtcNowTicks() const override;
    TimeSpan LocalOffset() const override;
};

// A clock that stands still until told otherwise. Safe to set from one thread while others read.
class ManualClock final : public Clock {
public:
    ManualClock() = default;
    // Starts at the given UTC time (its kind is ignored) with the given offset.
    explicit ManualClock(const DateTime& utcNow, TimeSpan localOffset = TimeSpan::Zero);

    std::int64_t UtcNowTicks() const override { return _utcTicks.load(); }
    TimeSpan LocalOffset() const override { return TimeSpan(_offsetTicks.load()); }

    void SetUtcNow(const DateTime& utcNow);
    // Sets the UTC time so that local time reads as the given value under the current offset.
    void SetLocalNow(const DateTime& localNow);
    void SetUtcNowTicks(std::int64_t ticks) { _utcTicks.store(ticks); }
    void SetLocalOffset(TimeSpan offset) { _offsetTicks.store(offset.Ticks()); }
    void Advance(TimeSpan by) { _utcTicks.fetch_add(by.Ticks()); }

private:
    std::atomic<std::int64_t> _utcTicks{0};
    std::atomic<std::int64_t> _offsetTicks{0};
};

} // namespace base::runtime
