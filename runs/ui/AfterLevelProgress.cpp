/*
 * Works out a run's profile experience and the room number to show, from its arguments alone and
 * without keeping any state.
 */
#include "runs/ui/AfterLevelProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarnis {

int AfterLevelProgress::ProfileExperienceGained(RunResultType result, int expForWorldStart, int currentStage,
                                                int levelCount) {
    if (result == RunResultType::Completed) {
        // Multiplied in 64 bits, as three times a large int could overflow before the clamp.
        const long long tripled = 3LL * expForWorldStart;
        return static_cast<int>(
            std::clamp<long long>(tripled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // Divided as floats, since integers would lose the share: room 4 of 10 with 50 experience
    // gives (0.4 + 1) * 50 = 70.
    const float share = levelCount != 0 ? static_cast<float>(currentStage) / static_cast<float>(levelCount) : 0.0f;
    const double gained = std::nearbyint(static_cast<double>((share + 1.0f) * static_cast<float>(expForWorldStart)));
    return static_cast<int>(std::clamp(gained, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int AfterLevelProgress::RoomsReached(int levelCount, int currentStage) { return std::min(levelCount, currentStage); }

} // namespace quarnis
