#pragma once
// Histogram of the package's truncated normal draw; the ends of the range lie at conf_level's cut-off.

#include "core/random/DistributionTestScript.h"
#include "core/random/distributions/RandomFromDistributions.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

class NormalDistributionTestScript : public DistributionTestScript {
public:
    Distributions::ConfidenceLevel conf_level = Distributions::ConfidenceLevel::Pct95;

    float GetRandomNumber(float min, float max) override {
        return Distributions::RandomFromDistributions::RandomRangeNormalDistribution(Rng(), min, max, conf_level);
    }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
