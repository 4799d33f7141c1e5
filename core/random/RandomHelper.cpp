/*
 * Implements weighted picks, splits of an integer, sorted distinct values, normal draws and random
 * directions. Two sources feed them: a replaceable global IRandom made on first use, and a
 * separate standard generator behind the RandomRange pair. The order and number of draws decide
 * what a seeded generator reproduces, so changing either changes the results.
 */
#include "core/random/RandomHelper.h"

#include "core/extensions/MathHelper.h"
#include "core/random/EngineRandom.h"

#include "engine/core/Statics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quarnis::Vanto::Utils::Helpers::Random {

namespace {

std::shared_ptr<IRandom>& GlobalSlot() {
    // The reset hook is registered once, on first use of the slot. Its lambda must not run during
    // this initialisation, as it would re-enter the static being built.
    static std::shared_ptr<IRandom> slot = [] {
        engine::Statics::Register("RandomHelper.GlobalRng", [] { GlobalSlot().reset(); });
        return std::shared_ptr<IRandom>();
    }();
    return slot;
}

} // namespace

IRandom& GlobalRngForIndices() { return RandomHelper::GlobalRng(); }

IRandom& RandomHelper::GlobalRng() {
    auto& slot = GlobalSlot();
    if (!slot) slot = std::make_shared<EngineRandom>();
    return *slot;
}

// A reference got from GlobalRng earlier must not be used after this unless something else still
// owns the old generator.
void RandomHelper::SetGlobalRng(std::shared_ptr<IRandom> rng) { GlobalSlot() = std::move(rng); }

base::runtime::SystemRandom& RandomHelper::SystemRng() {
    static base::runtime::SystemRandom rng;
    return rng;
}

int RandomHelper::RandomWeighted(std::span<const float> weights, IRandom* customRng) {
    if (weights.empty()) return -1;
    std::vector<float> running(weights.size());
    float sum = 0;
    // Running totals turn the pick into a search for the first total above the roll. Weights 1, 2,
    // 1 give 1, 3, 4; a draw of 0.5 rolls 2 and picks index 1.
    for (std::size_t i = 0; i < weights.size(); ++i) running[i] = sum += weights[i];
    const float roll = sum * Rng(customRng).NextFloat();
    for (std::size_t i = 0; i < running.size(); ++i)
        if (roll < running[i]) return static_cast<int>(i);
    // Reached when the roll equals the sum, as when a generator returns exactly 1.
    return static_cast<int>(weights.size()) - 1;
}

std::vector<int> RandomHelper::RandomValueDistribution(int value, int bucketCount, IRandom* customRng) {
    if (bucketCount < 1) throw std::invalid_argument("bucketCount must be at least 1");
    IRandom& rng = Rng(customRng);
    std::vector<float> w(static_cast<std::size_t>(bucketCount));
    float sum = 0;
    for (float& weight : w) sum += weight = rng.NextFloat();
    std::vector<int> parts(w.size());
    // Split the size and give the parts the value's sign, so that a negative value splits alike.
    const int sign = value < 0 ? -1 : 1;
    // Widened first, because the smallest int has no positive counterpart in 32 bits.
    const std::int64_t amount = std::abs(static_cast<std::int64_t>(value));
    std::int64_t remainder = amount;
    // All weights 0 would make every share 0/0 = NaN, whose conversion to int is undefined: then the
    // last bucket takes everything.
    if (sum > 0) {
        for (std::size_t i = 0; i + 1 < w.size(); ++i) {
            const float share = (w[i] / sum) * static_cast<float>(amount);
            // Rounded shares can add up to more than the amount: a bucket takes at most what is left,
            // so that the buckets always sum to the value.
            const std::int64_t part =
                std::min<std::int64_t>(MathHelper::RoundToInt(share, MathHelper::RoundingMode::Nearest), remainder);
            parts[i] = static_cast<int>(sign * part);
            remainder -= part;
        }
    }
    // The last bucket takes the rest, rounding differences included: 10 over three equal weights
    // gives 3, 3, 4, and -10 gives -3, -3, -4.
    parts.back() = static_cast<int>(sign * remainder);
    return parts;
}

std::vector<int> RandomHelper::RandomSortedUniqueRangedArray(int arrayLength, int minValue, int maxValue,
                                                             IRandom* customRng) {
    const int width = maxValue - minValue;
    std::vector<int> result;
    if (arrayLength >= width) {
        for (int v = minValue; v < maxValue; ++v) result.push_back(v);
        return result;
    }
    IRandom& rng = Rng(customRng);
    result.reserve(static_cast<std::size_t>(arrayLength));
    // With fewer than two candidates per wanted value, redrawing duplicates would be frequent, so
    // values are drawn from a shrinking pool instead. 6 out of 10 gives 1.67 and uses the pool; 4
    // out of 10 gives 2.5 and redraws.
    if (static_cast<float>(width) / static_cast<float>(arrayLength) < 2.0f) {
        std::vector<int> pool;
        for (int v = minValue; v < maxValue; ++v) pool.push_back(v);
        for (int k = 0; k < arrayLength; ++k) {
            const auto j = static_cast<std::size_t>(rng.NextInt(0, static_cast<int>(pool.size())));
            result.push_back(pool[j]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
        }
    } else {
        // More than half of the candidates are still unused at each draw, so the loop can be
        // expected to end quickly.
        while (static_cast<int>(result.size()) < arrayLength) {
            const int v = rng.NextInt(minValue, maxValue);
            if (std::find(result.begin(), result.end(), v) == result.end()) result.push_back(v);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::int64_t RandomHelper::RandomRange(std::int64_t min, std::int64_t max) {
    // The fraction is scaled to the width and floored: for 5 to 15, a draw of 0.37 gives 3.7, then
    // 3, then 8.
    return min + static_cast<std::int64_t>(std::floor(SystemRng().NextDouble() * static_cast<double>(max - min)));
}

std::int32_t RandomHelper::RandomRange(std::int32_t min, std::int32_t max) { return SystemRng().Next(min, max); }

float RandomHelper::NextGaussian(IRandom& r, float mu, float sigma) {
    // Two separate statements fix the order of the draws. u1 sets the distance from the mean and
    // u2 the angle: 0.5 and 0.25 give about mu + 1.18 * sigma.
    float u1 = r.NextFloat();
    const float u2 = r.NextFloat();
    // A draw of exactly 0 would give ln 0 = -infinity and, times sin 0, NaN.
    if (u1 <= 0) u1 = std::numeric_limits<float>::min();
    return mu + std::sqrt(-2.0f * std::log(u1)) * std::sin(u2 * 6.2831855f) * sigma;
}

// Three independent normal draws favour no direction, so scaling them to length 1 spreads points
// evenly over the sphere; (3, 0, 4) becomes (0.6, 0, 0.8). An all-zero triple is drawn again,
// since its length would be a zero divisor.
void RandomHelper::NextSphericalRandom(engine::Vector3& normalizedPoint) {
    float x, y, z;
    do {
        x = NextGaussian(0, 1);
        y = NextGaussian(0, 1);
        z = NextGaussian(0, 1);
    } while (x == 0 && y == 0 && z == 0);
    const float scale = 1.0f / std::sqrt(x * x + y * y + z * z);
    normalizedPoint = {x * scale, y * scale, z * scale};
}

} // namespace quarnis::Vanto::Utils::Helpers::Random
