/*
 * Rolls an amount from a mode and two bounds. GetAmount settles the fixed cases first, without
 * touching the random source, then the uniform draw. What remains goes to a bell curve centred on
 * the range, with ZOf setting how tightly it fits.
 */
#include "economy/rewards/ABaseRandomAmountRewardDefinition.h"

#include "economy/rewards/RewardRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

// The two-sided standard normal quantile of each normal mode's confidence level.
float ZOf(quarnis::RandomAmountMode mode) {
    switch (mode) {
    case quarnis::RandomAmountMode::Normal_60: return 0.84162123f;
    case quarnis::RandomAmountMode::Normal_80: return 1.28155157f;
    case quarnis::RandomAmountMode::Normal_90: return 1.644853627f;
    case quarnis::RandomAmountMode::Normal_95: return 1.959963985f;
    case quarnis::RandomAmountMode::Normal_98: return 2.326347874f;
    case quarnis::RandomAmountMode::Normal_99: return 2.575829304f;
    case quarnis::RandomAmountMode::Normal_998: return 3.090232306f;
    case quarnis::RandomAmountMode::Normal_999: return 3.290526731f;
    default:
        throw std::out_of_range("RandomAmountMode " + std::to_string(static_cast<int>(mode)) +
                                " is not an amount mode of a reward definition");
    }
}

} // namespace

int ABaseRandomAmountRewardDefinition::GetAmount() {
    if (RandomAmountMode == quarnis::RandomAmountMode::One) return 1;
    // Tested before the mode is looked up, so equal bounds give Min even for a mode that ZOf would
    // reject. It also keeps the deviation below from being zero.
    if (Min == Max) return Min;
    if (RandomAmountMode == quarnis::RandomAmountMode::Linear) {
        // Max + 1 would overflow at the largest int; that one value is then out of reach.
        return RewardRandom::Source().Range(Min, Max < std::numeric_limits<int>::max() ? Max + 1 : Max);
    }
    const float z = ZOf(RandomAmountMode);
    const float lo = static_cast<float>(std::min(Min, Max));
    const float hi = static_cast<float>(std::max(Min, Max));
    const float mean = (lo + hi) / 2.0f;
    // Half the range spans z deviations: 0 to 10 with Normal_95 gives mean 5 and deviation about
    // 2.55, so about 5% of draws fall outside and are repeated.
    const float deviation = (hi - lo) / 2.0f / z;
    float sample = 0;
    do {
        sample = RewardRandom::Source().NormalSample(mean, deviation);
    } while (!(sample >= lo && sample <= hi)); // a NaN is drawn again too
    // The bounds themselves come up less often, as only half a unit of samples rounds to each.
    return static_cast<int>(std::nearbyint(sample));
}

} // namespace quarnis
