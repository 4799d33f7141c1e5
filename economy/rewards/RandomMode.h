#pragma once
// How a random reward definition decides whether it yields: always, by a percentage, by a fraction, or
// only as a weight in a multi definition's weighted pick.

namespace quarnis {

enum class RandomMode { WithoutRandom = 0, PercentChance = 1, ZeroToOneChance = 2, WeightedChance = 3 };

} // namespace quarnis
