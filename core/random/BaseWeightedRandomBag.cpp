/*
 * Seeds a bag's own generator with one non-negative draw from the engine's stream, which moves
 * that stream on.
 */
#include "core/random/BaseWeightedRandomBag.h"

#include "engine/core/Random.h"

#include <limits>

namespace quarnis::Vanto::Utils::Helpers::Random {

BaseWeightedRandomBag::BaseWeightedRandomBag()
    : Random(std::make_unique<base::runtime::SystemRandom>(engine::Random::Range(0, std::numeric_limits<int>::max()))) {
}

} // namespace quarnis::Vanto::Utils::Helpers::Random
