/*
 * Checks the three-dimensional noise from the bottom up: its tables, its seeding, its range and
 * smoothness, then the filters that add layers of it, and last the factory and layer that choose a
 * filter. Filter results are compared with values worked out from a Noise of the same seed, so the
 * filter tests rely on the noise tests above them. Settings are shared assets that the tests
 * change between building one filter and the next.
 */
#include "visuals/effects/Noise.h"
#include "visuals/effects/NoiseFilterFactory.h"
#include "visuals/effects/NoiseLayer.h"
#include "visuals/effects/RigidNoiseFilter.h"
#include "visuals/effects/SimpleNoiseFilter.h"

#include "engine/assets/Asset.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

// Positive and negative coordinates are mixed, and the last point has three equal ones, so its
// offsets within a cell tie.
const std::vector<Vector3> kPoints{
    {0.3f, 0.7f, 1.1f}, {-2.5f, 4.25f, 0.1f}, {10.5f, -3.3f, 7.7f}, {-0.6f, -0.6f, -0.6f}};

class NoiseTest : public engine::test::EngineTest {
protected:
    // Sets only these two fields and leaves the others at their defaults. It returns the concrete
    // type, so a test can go on to change fields such as WeightMultiplier.
    template <class Settings>
    std::shared_ptr<Settings> MakeSettings(int layers, float persistence) {
        auto settings = engine::Asset::CreateInstance<Settings>();
        settings->NumLayers = layers;
        settings->Persistence = persistence;
        return settings;
    }
};

TEST_F(NoiseTest, TheSourceIsAPermutationAndTheGradientsAreTheTwelveEdges) {
    std::vector<int> sorted(Noise::Source.begin(), Noise::Source.end());
    std::sort(sorted.begin(), sorted.end());
    // After sorting, each index must hold its own value, so a repeated or missing number fails.
    for (int i = 0; i < Noise::RandomSize; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(Noise::Source[0], 151);
    EXPECT_EQ(Noise::Source[255], 180);
    for (const auto& g : Noise::Grad3) EXPECT_EQ(std::abs(g[0]) + std::abs(g[1]) + std::abs(g[2]), 2);
    EXPECT_EQ(Noise::Grad3[4], (std::array<int, 3>{1, 0, 1}));
}

TEST_F(NoiseTest, SeedsWithTheSameByteMixGiveTheSameNoise) {
    // The bytes of the seed are combined by exclusive or: 256 has the bytes 0, 1, 0, 0, which mix
    // to 1, the same as seed 1.
    const Noise seedless, zero(0), one(1), sameMix(256), other(7);
    bool differs = false;
    for (const Vector3& p : kPoints) {
        EXPECT_EQ(seedless.Evaluate(p), zero.Evaluate(p));
        EXPECT_EQ(one.Evaluate(p), sameMix.Evaluate(p));
        // Two seeds may happen to agree at some point, so one difference over all the points is
        // enough.
        differs = differs || one.Evaluate(p) != other.Evaluate(p) || one.Evaluate(p) != zero.Evaluate(p);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(Noise(0x01020304).Evaluate(kPoints[0]), Noise(0x04).Evaluate(kPoints[0])) << "1 ^ 2 ^ 3 ^ 4 is 4";
}

TEST_F(NoiseTest, TheNoiseIsZeroAtTheOriginSmoothAndWithinRange) {
    const Noise noise(42);
    EXPECT_EQ(noise.Evaluate(Vector3(0, 0, 0)), 0.0f);
    for (const Vector3& p : kPoints) {
        const float value = noise.Evaluate(p);
        EXPECT_LE(std::abs(value), 1.0f);
        // A move of 0.001 may change the value by 0.02 at most, which allows a slope of about 20.
        EXPECT_NEAR(noise.Evaluate(p + Vector3(0.001f, 0, 0)), value, 0.02f);
    }
    // Whole numbers below zero are one cell lower than the true floor: the noise still runs smoothly.
    EXPECT_NEAR(noise.Evaluate(Vector3(-2.0f, 0.5f, 0.5f)), noise.Evaluate(Vector3(-2.0001f, 0.5f, 0.5f)), 0.01f);
    // The exact comparison also rules out a NaN result, since NaN equals nothing.
    EXPECT_EQ(noise.Evaluate(Vector3(std::nanf(""), 0, 0)), 0.0f);
    EXPECT_EQ(noise.Evaluate(Vector3(std::numeric_limits<float>::infinity(), 0, 0)), 0.0f);
}

// A corner chosen wrongly for one ordering of a cell's offsets shows as a jump where two simplices meet.
TEST_F(NoiseTest, TheNoiseRunsWithoutJumpsThroughEverySimplexOfManyCells) {
    const Noise noise(3);
    const Vector3 directions[] = {
        {1.0f, 0.37f, 0.61f}, {-0.45f, 1.0f, 0.83f}, {0.29f, -0.71f, 1.0f}, {0.9f, 0.8f, -1.0f}};
    const float step = 0.0005f;
    float largestJump = 0.0f;
    for (const Vector3& direction : directions) {
        // Normalized, so that each step has the same length: 24000 steps of 0.0005 cover about 12
        // units per direction, through many cells.
        const Vector3 d = direction.Normalized();
        float previous = noise.Evaluate(Vector3(0.1f, 0.2f, 0.3f));
        for (int i = 1; i < 24000; ++i) {
            // Each point is computed from the start, not from the point before, so rounding errors
            // don't add up along the way.
            const float value = noise.Evaluate(Vector3(0.1f, 0.2f, 0.3f) + d * (step * static_cast<float>(i)));
            largestJump = std::max(largestJump, std::abs(value - previous));
            previous = value;
        }
    }
    EXPECT_LT(largestJump, 0.01f);
}

TEST_F(NoiseTest, TheSimpleFiltersMaximumSumsTheLayerWeights) {
    auto one = MakeSettings<SimpleNoiseSettings>(1, 0.5f);
    EXPECT_FLOAT_EQ(SimpleNoiseFilter(one).MaxPossibleValue(), 1.0f);
    auto three = MakeSettings<SimpleNoiseSettings>(3, 0.5f);
    // Each layer weighs half the one before: 1 + 0.5 + 0.25 = 1.75.
    EXPECT_FLOAT_EQ(SimpleNoiseFilter(three).MaxPossibleValue(), 1.75f);
    three->MinValue = 0.25f;
    three->Strength = 2.0f;
    // The minimum is taken off before the strength is applied: (1.75 - 0.25) * 2 = 3.
    EXPECT_FLOAT_EQ(SimpleNoiseFilter(three).MaxPossibleValue(), 3.0f);
}

TEST_F(NoiseTest, AOneLayerSimpleFilterIsTheNoiseTakenToZeroToOne) {
    auto settings = MakeSettings<SimpleNoiseSettings>(1, 0.5f);
    settings->Seed = 99;
    const SimpleNoiseFilter filter(settings);
    const Noise noise(99);
    for (const Vector3& p : kPoints) EXPECT_FLOAT_EQ(filter.Evaluate(p), (noise.Evaluate(p) + 1.0f) * 0.5f);
    // A seed passed to the constructor wins over the 99 in the settings.
    const SimpleNoiseFilter seeded(settings, 5);
    EXPECT_FLOAT_EQ(seeded.Evaluate(kPoints[1]), (Noise(5).Evaluate(kPoints[1]) + 1.0f) * 0.5f);
}

TEST_F(NoiseTest, ARigidFilterWithoutWeightCarryOverUsesOnlyItsFirstLayer) {
    auto settings = MakeSettings<RigidNoiseSettings>(4, 0.5f);
    // With a multiplier of 0 no weight passes on to the later layers, so the 4 layers must give
    // the result of one.
    settings->WeightMultiplier = 0.0f;
    const RigidNoiseFilter filter(settings);
    const Noise noise(settings->Seed);
    for (const Vector3& p : kPoints) {
        // The ridge is highest where the noise crosses zero: noise 0 gives 1, and noise 1 or -1
        // gives 0.
        const float v = 1.0f - std::abs(noise.Evaluate(p));
        EXPECT_FLOAT_EQ(filter.Evaluate(p), v * v);
    }
    EXPECT_FLOAT_EQ(filter.MaxPossibleValue(), 1.0f);
    settings->WeightMultiplier = 0.8f;
    // Multiplier and persistence both apply once more per layer, a factor of 0.4 each time: 1 +
    // 0.4 + 0.16 + 0.064 = 1.624.
    EXPECT_FLOAT_EQ(RigidNoiseFilter(settings).MaxPossibleValue(),
                    1.0f + 0.8f * 0.5f + 0.64f * 0.25f + 0.512f * 0.125f);
}

TEST_F(NoiseTest, TheFactoryAndLayersMakeTheFilterTheSettingsAskFor) {
    // The factory answers null settings with a null filter, whereas the filter constructor,
    // checked at the end of this test, throws.
    EXPECT_EQ(NoiseFilterFactory::CreateNoiseFilter(nullptr), nullptr);
    EXPECT_EQ(NoiseFilterFactory::CreateNoiseFilter(nullptr, 3), nullptr);
    std::shared_ptr<ABaseNoiseSettings> simple = MakeSettings<SimpleNoiseSettings>(1, 0.5f);
    std::shared_ptr<ABaseNoiseSettings> rigid = MakeSettings<RigidNoiseSettings>(1, 0.5f);
    EXPECT_NE(dynamic_cast<SimpleNoiseFilter*>(NoiseFilterFactory::CreateNoiseFilter(simple).get()), nullptr);
    EXPECT_NE(dynamic_cast<RigidNoiseFilter*>(NoiseFilterFactory::CreateNoiseFilter(rigid, 3).get()), nullptr);
    NoiseLayer layer;
    EXPECT_TRUE(layer.Enabled);
    // A layer starts enabled but without settings, so callers must expect a null filter.
    EXPECT_EQ(layer.GetNoiseFilter(), nullptr);
    layer.NoiseSettings = simple;
    const auto bySettings = layer.GetNoiseFilter();
    const auto bySeed = layer.GetNoiseFilter(11);
    ASSERT_NE(bySeed, nullptr);
    EXPECT_FLOAT_EQ(bySeed->Evaluate(kPoints[2]), (Noise(11).Evaluate(kPoints[2]) + 1.0f) * 0.5f);
    // No seed was set on these settings, so this also pins their default seed of 1234.
    EXPECT_FLOAT_EQ(bySettings->Evaluate(kPoints[2]), (Noise(1234).Evaluate(kPoints[2]) + 1.0f) * 0.5f);
    EXPECT_THROW(SimpleNoiseFilter(nullptr), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
