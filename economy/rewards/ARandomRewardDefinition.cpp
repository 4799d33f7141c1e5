/*
 * Answers a reward definition's chance test from its mode and probability, drawing from the shared
 * reward random source only when neither settles it.
 */
#include "economy/rewards/ARandomRewardDefinition.h"

#include "economy/rewards/RewardRandom.h"

#include <stdexcept>
#include <string>

namespace quarnis {

bool ARandomRewardDefinition::ShouldPass() {
    float maximum = 0;
    switch (_randomMode) {
    case RandomMode::WithoutRandom: return true;
    case RandomMode::WeightedChance: return false;
    case RandomMode::PercentChance: maximum = 100.0f; break;
    case RandomMode::ZeroToOneChance: maximum = 1.0f; break;
    default:
        throw std::out_of_range("RandomMode " + std::to_string(static_cast<int>(_randomMode)) +
                                " is not a random mode of a reward definition");
    }
    // In percent mode 100 passes here undrawn; a probability of 0 fails even on a draw of exactly
    // 0.
    if (_probability >= maximum) return true;
    return RewardRandom::Source().Range(0.0f, maximum) < _probability;
}

} // namespace quarnis
