/*
 * Every call draws anew, so a caller needing one weight keeps it.
 */
#include "meta/chests/RangeWeightedCurrency.h"

#include "economy/rewards/RewardRandom.h"

namespace quarnis {

float RangeWeightedCurrency::GetRandomWeight() const { return RewardRandom::Source().Range(minWeight, maxWeight); }

} // namespace quarnis
