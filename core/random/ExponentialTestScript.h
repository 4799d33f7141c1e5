#pragma once
// Histogram of the package's truncated exponential draw, leaning towards `direction`.

#include "core/random/DistributionTestScript.h"
#include "core/random/distributions/RandomFromDistributions.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

class ExponentialTestScript : public DistributionTestScript {
public:
    float exponent = 2.0f;
    Distributions::Direction direction = Distributions::Direction::Right;

    float GetRandomNumber(float min, float max) override {
        return Distributions::RandomFromDistributions::RandomRangeExponential(Rng(), min, max, exponent, direction);
    }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
