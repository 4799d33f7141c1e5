/*
 * Numbers tokens from 1 upwards and tells a time-sliced propagation, child by child, whether it
 * may go on.
 */
#include "view/behaviours/DelayToken.h"

#include "engine/core/Time.h"

#include <limits>

namespace quarnis {
namespace {
std::uint64_t NextIdentity() {
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

DelayToken::DelayToken() : DelayToken(std::numeric_limits<int>::max(), std::numeric_limits<float>::max()) {}

DelayToken::DelayToken(int forcedExecutions, float maxFrameTime)
    : RemainingForcedExecutions(forcedExecutions), MaxFrameTime(maxFrameTime), _identity(NextIdentity()) {}

bool DelayToken::ShouldExecute() const {
    if (RemainingForcedExecutions > 0) return true;
    // Measured from the frame's start, not the token's, so time already spent on other work this
    // frame counts too.
    const float elapsed = engine::Time::RealtimeSinceStartup() - engine::Time::FrameStartUnscaledTime();
    return elapsed < MaxFrameTime;
}

} // namespace quarnis
