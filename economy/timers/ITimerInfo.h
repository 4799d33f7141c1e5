#pragma once
// The read view of one saved timer. Moments are ticks of the device's local clock.

#include <cstdint>
#include <optional>
#include <string>

namespace quarnis {

class ITimerInfo {
public:
    virtual ~ITimerInfo() = default;

    virtual const std::string& ID() const = 0;
    // Free text given at the last start or changed since; none when not given.
    virtual const std::optional<std::string>& Param() const = 0;
    // Seconds given at the last start, changed by time added or removed since.
    virtual float Duration() const = 0;
    virtual std::int64_t ExpireTicks() const = 0;
    // The local tick at which the timer was paused; 0 while it runs.
    virtual std::int64_t PauseTicks() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsConsumed() const = 0;
    virtual bool IsPaused() const = 0;

protected:
    ITimerInfo() = default;
    ITimerInfo(const ITimerInfo&) = default;
    ITimerInfo& operator=(const ITimerInfo&) = default;
};

} // namespace quarnis
