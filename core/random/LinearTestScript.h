/*
 * Plugs RandomRangeLinear into the histogram component, so that the bars show the effect of the
 * slope.
 */
#pragma once
// Histogram of the package's straight-line density.

#include "core/random/DistributionTestScript.h"
#include "core/random/distributions/RandomFromDistributions.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

class LinearTestScript : public DistributionTestScript {
public:
    float slope = 1.0f;

    // Reads slope on each draw, so a changed value shows in the next graph built.
    float GetRandomNumber(float min, float max) override {
        return Distributions::RandomFromDistributions::RandomRangeLinear(Rng(), min, max, slope);
    }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
