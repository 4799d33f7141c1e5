/*
 * Hands single colours to ShinySweep::Light() together with a one-row light texture and compares
 * what comes back with worked values. The shine colour is pure red at intensity 0.5, so a lit,
 * opaque texel gains 0.5 in red alone: 0.2 becomes 0.7.
 */
#include "engine/backends/desktop/ShinySweep.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace engine::desktop {
namespace {

// A light texture eight texels wide, lit only in its fifth column (u 0.5 to 0.625).
constexpr std::array<std::uint32_t, 8> kBand = {0, 0, 0, 0, 0xFFFFFFFFu, 0, 0, 0};

TEST(ShinySweepTest, TheBandFollowsDistortionSizeAndAtlasAndLightsOnlyWhatIsOpaque) {
    struct Case {
        const char* what;
        float u;
        float distortion;
        float lightSize;
        Vector4 atlas;
        float onlyLight;
        float alpha;
        Color expected;
    };
    const Vector4 whole{0, 0, 1, 1};
    const Color lit{0.7f, 0.2f, 0.2f, 1};
    const Color dark{0.2f, 0.2f, 0.2f, 1};
    // The atlas row rests on (0.525 - 0.5) / 0.5 = 0.05: inside its sprite the texel stands where
    // the first row's does, and is lit alike. With the light alone, the base's 0.2 is left out, so
    // red is 0.5 and unlit texels are fully clear.
    const Case cases[] = {
        {"left texel at distortion 1", 0.05f, 1.0f, 0.25f, whole, 0, 1, lit},
        {"left texel at distortion 0.5", 0.05f, 0.5f, 0.25f, whole, 0, 1, dark},
        {"middle texel at distortion 0.5", 0.55f, 0.5f, 0.25f, whole, 0, 1, lit},
        {"a wider light reaches further", 0.2f, 1.0f, 0.5f, whole, 0, 1, lit},
        {"the default light does not", 0.2f, 1.0f, 0.25f, whole, 0, 1, dark},
        {"an atlas texel maps to its sprite", 0.525f, 1.0f, 0.25f, {0.5f, 0, 0.5f, 1}, 0, 1, lit},
        {"the same texel without the atlas", 0.525f, 1.0f, 0.25f, whole, 0, 1, dark},
        {"a transparent texel gets no light", 0.05f, 1.0f, 0.25f, whole, 0, 0, {0.2f, 0.2f, 0.2f, 0}},
        {"the light alone where it falls", 0.05f, 1.0f, 0.25f, whole, 1, 1, {0.5f, 0, 0, 1}},
        {"the light alone elsewhere is clear", 0.3f, 1.0f, 0.25f, whole, 1, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShinySweep sweep;
        sweep.distortion = c.distortion;
        sweep.lightSize = c.lightSize;
        sweep.atlas = c.atlas;
        sweep.onlyLight = c.onlyLight;
        sweep.colorShiny = {1, 0, 0, 1};
        sweep.intensity = 0.5f;
        // The v of 0.5 is the middle of the band's single row, so only u decides what is read.
        const Color got = sweep.Light({0.2f, 0.2f, 0.2f, c.alpha}, c.u, 0.5f, kBand, 8, 1);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f);
    }
}

TEST(ShinySweepTest, ALightTextureWhosePixelsDoNotMatchItsSizeLightsNothing) {
    ShinySweep sweep;
    sweep.distortion = 1.0f;
    // Eight texels are passed as a 4 × 1 texture, so count and size disagree and red has to come
    // back as it went in.
    const Color got = sweep.Light({0.2f, 0.2f, 0.2f, 1}, 0.05f, 0.5f, kBand, 4, 1);
    EXPECT_FLOAT_EQ(got.r, 0.2f);
}

} // namespace
} // namespace engine::desktop
