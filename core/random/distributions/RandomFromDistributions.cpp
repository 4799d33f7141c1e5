/*
 * Turns uniform draws into skewed, linear, normal or exponential values within a range. Each
 * public draw first computes a position t between 0 and 1, then hands it to Place, which alone
 * handles mirroring, scaling and clamping to the range. The normal draw may consume several pairs
 * of uniform values, the others exactly one value, so the choice of distribution affects how far
 * the shared generator advances.
 */
#include "core/random/distributions/RandomFromDistributions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarnis::Distributions {

namespace {

// t in [0, 1] placed in the range, mirrored for Left; float rounding can never leave the range.
float Place(float min, float max, double t, Direction direction) {
    if (direction == Direction::Left) t = 1.0 - t;
    const double value = min + (static_cast<double>(max) - min) * std::clamp(t, 0.0, 1.0);
    // Ordering the bounds keeps the clamp valid when min is greater than max.
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

double Uniform(IRandom& rng) { return rng.NextFloat(); }

} // namespace

double RandomFromDistributions::CutOff(ConfidenceLevel confidenceLevel) {
    switch (confidenceLevel) {
    case ConfidenceLevel::Pct60: return 0.841621;
    case ConfidenceLevel::Pct80: return 1.281552;
    case ConfidenceLevel::Pct90: return 1.644854;
    case ConfidenceLevel::Pct95: return 1.959964;
    case ConfidenceLevel::Pct98: return 2.326348;
    case ConfidenceLevel::Pct99: return 2.575829;
    case ConfidenceLevel::Pct998: return 3.090232;
    case ConfidenceLevel::Pct999: return 3.290527;
    }
    return 1.959964;
}

float RandomFromDistributions::RandomRangeSlope(IRandom& rng, float min, float max, float skew, Direction direction) {
    // Inverse of F(t) = t^(skew + 1). With skew 1 and a draw of 0.64, t is 0.8: on 0 to 10 that
    // gives 8, or 2 when mirrored for Left.
    const double power = 1.0 / (std::max(0.0f, skew) + 1.0);
    return Place(min, max, std::pow(Uniform(rng), power), direction);
}

float RandomFromDistributions::RandomRangeLinear(IRandom& rng, float min, float max, float slope) {
    const double s = std::clamp(static_cast<double>(slope), -1.0, 1.0);
    // A slope near zero would divide by almost nothing below, so the draw is used directly. At
    // slope 1 the formula reduces to sqrt(u), at -1 to 1 - sqrt(1 - u).
    const double u = Uniform(rng);
    // Inverse of F(t) = t + s (t^2 - t).
    const double t = std::abs(s) < 1e-9 ? u : (-(1.0 - s) + std::sqrt((1.0 - s) * (1.0 - s) + 4.0 * s * u)) / (2.0 * s);
    return Place(min, max, t, Direction::Right);
}

float RandomFromDistributions::RandomRangeNormalDistribution(IRandom& rng, float min, float max,
                                                             ConfidenceLevel confidenceLevel) {
    const double cutOff = CutOff(confidenceLevel);
    // Over 99.9 % of draws at 60 % confidence land inside within 10 rounds; past that the mean stands in.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const double u1 = 1.0 - Uniform(rng); // (0, 1]: the logarithm stays finite
        const double u2 = Uniform(rng);
        const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
        // The cut-off maps to the ends of the range: at Pct95, z = 1.959964 gives t = 1 and z =
        // 0.979982 gives 0.75.
        if (std::abs(z) <= cutOff) return Place(min, max, 0.5 + z / (2.0 * cutOff), Direction::Right);
    }
    return Place(min, max, 0.5, Direction::Right);
}

float RandomFromDistributions::RandomRangeExponential(IRandom& rng, float min, float max, float exponent,
                                                      Direction direction) {
    const double u = Uniform(rng);
    const double k = exponent;
    // Inverse of F(t) = (e^(k t) - 1) / (e^k - 1).
    const double t = std::abs(k) < 1e-9 ? u : std::log1p(u * std::expm1(k)) / k;
    return Place(min, max, t, direction);
}

} // namespace quarnis::Distributions
