/*
 * Draws the pair's random value here, so the header needs no engine include.
 */
#include "core/data/MinMaxPair.h"

#include "engine/core/Random.h"

namespace quarnis::Vanto::DataStructures::MinMax {

float MinMaxPair::RandomValue() const { return engine::Random::Range(Min, Max); }

} // namespace quarnis::Vanto::DataStructures::MinMax
