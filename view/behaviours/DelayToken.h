#pragma once
// The budget of one time-sliced show or hide: a number of children processed whatever the time, then
// more while the current frame has used less real time than MaxFrameTime. A parent resumes a
// propagation only for the very token that began it; each token has its own identity, so a token is
// not copied.

#include <cstdint>

namespace quarnis {

class DelayToken {
public:
    // No limit: every child in one call.
    DelayToken();
    DelayToken(int forcedExecutions, float maxFrameTime);
    DelayToken(const DelayToken&) = delete;
    DelayToken& operator=(const DelayToken&) = delete;

    int RemainingForcedExecutions = 1;
    float MaxFrameTime = 0.01666f;

    bool ShouldExecute() const;
    int DecrementForcedExecutions() { return --RemainingForcedExecutions; }

    // Unique among the tokens of this run.
    std::uint64_t Identity() const { return _identity; }

private:
    std::uint64_t _identity;
};

} // namespace quarnis
