#pragma once
// Histogram of the package's sloped draw: density rising as t^skew towards `direction`.

#include "core/random/DistributionTestScript.h"
#include "core/random/distributions/RandomFromDistributions.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

class CurveTestScript : public DistributionTestScript {
public:
    float skew = 5.0f;
    Distributions::Direction direction = Distributions::Direction::Right;

    float GetRandomNumber(float min, float max) override {
        return Distributions::RandomFromDistributions::RandomRangeSlope(Rng(), min, max, skew, direction);
    }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
