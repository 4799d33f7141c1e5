/*
 * Checks the distributions statistically: MeanOf averages 20000 draws, and the result is compared
 * with the mean of the density each function should follow. Fixed seeds give the same draws on
 * each run, so the tolerances do not cause occasional failures. MeanOf also checks each draw
 * against the range and scales its result to 0..1, which lets ranges of different width share the
 * same expected means.
 */
#include "core/random/distributions/RandomFromDistributions.h"

#include "core/random/RandomXS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace quarnis::Distributions;
using quarnis::Vanto::Utils::Helpers::Random::RandomXS;

namespace {
// Mean of many draws over [0, 1], every draw checked to lie in the range.
double MeanOf(const std::function<float(RandomXS&)>& draw, float min = 0, float max = 1) {
    // Created per call, so each case sees the same stream whatever ran before it.
    RandomXS rng(20240601u);
    double sum = 0;
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = draw(rng);
        EXPECT_GE(v, min);
        EXPECT_LE(v, max);
        // Stops at the first stray value, which would otherwise report up to 20000 failures.
        if (v < min || v > max) break;
        sum += v;
    }
    // Maps the average to its relative place in the range: 17.857 over -25..25 becomes 42.857 / 50
    // = 0.857, which is 6/7.
    return (sum / n - min) / (max - min);
}
} // namespace

TEST(RandomFromDistributions, MeansMatchTheDensities) {
    struct Case {
        const char* name;
        std::function<float(RandomXS&)> draw;
        double mean;
    };
    // A density proportional to x^5 has the mean 6/7, and its mirror image 1/7. For the linear
    // case 2x gives 2/3, and slope 7 must behave like slope 1. A density rising as e^(2x) has the
    // mean 1 / (1 - e^-2) - 0.5, about 0.657; the left version is one minus that.
    const Case cases[] = {
        {"slope right",
         [](RandomXS& r) { return RandomFromDistributions::RandomRangeSlope(r, 0, 1, 5, Direction::Right); },
         6.0 / 7.0},
        {"slope left",
         [](RandomXS& r) { return RandomFromDistributions::RandomRangeSlope(r, 0, 1, 5, Direction::Left); }, 1.0 / 7.0},
        {"slope flat",
         [](RandomXS& r) { return RandomFromDistributions::RandomRangeSlope(r, 0, 1, 0, Direction::Left); }, 0.5},
        {"linear up", [](RandomXS& r) { return RandomFromDistributions::RandomRangeLinear(r, 0, 1, 1); }, 2.0 / 3.0},
        {"linear down", [](RandomXS& r) { return RandomFromDistributions::RandomRangeLinear(r, 0, 1, -1); }, 1.0 / 3.0},
        {"linear clamped", [](RandomXS& r) { return RandomFromDistributions::RandomRangeLinear(r, 0, 1, 7); },
         2.0 / 3.0},
        {"linear flat", [](RandomXS& r) { return RandomFromDistributions::RandomRangeLinear(r, 0, 1, 0); }, 0.5},
        {"normal",
         [](RandomXS& r) {
             return RandomFromDistributions::RandomRangeNormalDistribution(r, 0, 1, ConfidenceLevel::Pct95);
         },
         0.5},
        {"exponential right",
         [](RandomXS& r) { return RandomFromDistributions::RandomRangeExponential(r, 0, 1, 2, Direction::Right); },
         1.0 / (1.0 - std::exp(-2.0)) - 0.5},
        {"exponential left",
         [](RandomXS& r) { return RandomFromDistributions::RandomRangeExponential(r, 0, 1, 2, Direction::Left); },
         1.5 - 1.0 / (1.0 - std::exp(-2.0))},
    };
    // The mean of 20000 uniform draws has a standard error of about 0.289 / 141 = 0.002, so the
    // tolerance leaves roughly five of them.
    for (const Case& c : cases) EXPECT_NEAR(MeanOf(c.draw), c.mean, 0.01) << c.name;
}

// The bounds given to MeanOf must repeat those inside the lambda, since they serve both the range
// check and the scaling.
TEST(RandomFromDistributions, DrawsStayInsideAWiderRange) {
    EXPECT_NEAR(
        MeanOf([](RandomXS& r) { return RandomFromDistributions::RandomRangeSlope(r, -25, 25, 5, Direction::Right); },
               -25, 25),
        6.0 / 7.0, 0.01);
    // The normal curve is symmetric about the middle, so another confidence level changes the
    // spread but not the mean.
    EXPECT_NEAR(MeanOf(
                    [](RandomXS& r) {
                        return RandomFromDistributions::RandomRangeNormalDistribution(r, -25, 25,
                                                                                      ConfidenceLevel::Pct60);
                    },
                    -25, 25),
                0.5, 0.01);
}

TEST(RandomFromDistributions, NormalSpreadFollowsTheConfidenceCutOff) {
    // At 95 % the range spans +-1.96 sigma, so about 68 % of the draws fall within +-1 sigma of the middle.
    RandomXS rng(7u);
    // Half the range, 0.5, stands for CutOff sigmas, so one sigma is about 0.5 / 1.96 = 0.255.
    const double halfWidthOfOneSigma = 0.5 / RandomFromDistributions::CutOff(ConfidenceLevel::Pct95);
    int inside = 0;
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = RandomFromDistributions::RandomRangeNormalDistribution(rng, 0, 1, ConfidenceLevel::Pct95);
        if (std::abs(v - 0.5) <= halfWidthOfOneSigma) ++inside;
    }
    // The 5 % of the curve beyond the cut-off do not occur in the draws, which raises the share
    // within one sigma from 0.6827 to 0.6827 / 0.95, about 0.719.
    EXPECT_NEAR(static_cast<double>(inside) / n, 0.6827 / 0.95, 0.015);
}
