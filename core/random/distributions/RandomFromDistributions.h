#pragma once
// Ranged draws from non-uniform distributions over [min, max]: a power-law slope, a straight-line
// density, a truncated normal and a truncated exponential. Each maps uniform draws of the given
// generator through the distribution's inverse (the normal by Box-Muller and rejection).

#include "core/random/IRandom.h"

namespace quarnis::Distributions {

using Vanto::Utils::Helpers::Random::IRandom;

// Which end of the range the probability mass leans towards.
enum class Direction { Left, Right };

// How many standard deviations of a normal distribution the range spans on each side of its middle:
// the two-sided cut-off of the confidence level.
enum class ConfidenceLevel { Pct60, Pct80, Pct90, Pct95, Pct98, Pct99, Pct998, Pct999 };

struct RandomFromDistributions {
    // Density proportional to t^skew on t in [0, 1] towards direction; skew 0 is uniform, negative skews
    // count as 0.
    static float RandomRangeSlope(IRandom& rng, float min, float max, float skew, Direction direction);
    // Density along a straight line from (1 - slope) at min to (1 + slope) at max; slope clamped to
    // [-1, 1] so that the density never goes negative.
    static float RandomRangeLinear(IRandom& rng, float min, float max, float slope);
    // Mean in the middle of the range, the ends at the level's cut-off; draws outside are drawn again.
    static float RandomRangeNormalDistribution(IRandom& rng, float min, float max, ConfidenceLevel confidenceLevel);
    // Density proportional to e^(exponent * t) towards direction; exponent 0 is uniform.
    static float RandomRangeExponential(IRandom& rng, float min, float max, float exponent, Direction direction);

    static double CutOff(ConfidenceLevel confidenceLevel);
};

} // namespace quarnis::Distributions
