#pragma once
// Priorities of one-shot callbacks (lower values run first) and the prioritised callback entry.
//
// Entries of equal priority run in the order they were made: each entry takes a number from a
// process-wide sequence when it is constructed (copies keep it), and ties compare by that number.

#include "base/runtime/Delegate.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <utility>

namespace quarnis {

enum class CallbackPriority : int {
    MaxPriority = -1000,
    HighPriority = -500,
    StandardPriority = 0,
    LowPriority = 500,
    VeryLowPriority = 1000,
};

class CallbackWithPriority {
public:
    using Action = base::runtime::Delegate<void()>;

    CallbackWithPriority(Action callback, int priority)
        : _callback(std::move(callback)), _priority(priority),
          _sequence(s_nextSequence.fetch_add(1, std::memory_order_relaxed)) {}
    CallbackWithPriority(Action callback, CallbackPriority priority)
        : CallbackWithPriority(std::move(callback), static_cast<int>(priority)) {}

    int Priority() const { return _priority; }
    // May be empty; an empty callback is skipped when the entries run.
    const Action& Callback() const { return _callback; }

    // Lower priority first; equal priorities in order of construction.
    int CompareTo(const CallbackWithPriority& other) const {
        if (_priority != other._priority) return _priority < other._priority ? -1 : 1;
        if (_sequence != other._sequence) return _sequence < other._sequence ? -1 : 1;
        return 0;
    }
    // -1 for an empty value or one that holds no CallbackWithPriority.
    int CompareTo(const std::any& obj) const {
        const auto* other = std::any_cast<CallbackWithPriority>(&obj);
        return other == nullptr ? -1 : CompareTo(*other);
    }

    friend bool operator==(const CallbackWithPriority& a, const CallbackWithPriority& b) {
        return a._priority == b._priority && a._sequence == b._sequence && a._callback == b._callback;
    }

private:
    static inline std::atomic<std::uint64_t> s_nextSequence{0};

    Action _callback;
    int _priority;
    std::uint64_t _sequence;
};

} // namespace quarnis
