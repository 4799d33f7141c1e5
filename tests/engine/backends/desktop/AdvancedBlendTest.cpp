#include "engine/backends/desktop/AdvancedBlend.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::desktop {
namespace {

TEST(AdvancedBlendTest, EachModeMixesAsCommonlyDefined) {
    const Color s{0.8f, 0.2f, 0.5f, 1.0f};
    const Color d{0.4f, 0.6f, 0.5f, 1.0f};
    struct Case {
        int mode;
        Color expected;
    };
    const Case cases[] = {
        {0, {0.4f, 0.2f, 0.5f, 1}},         // darken
        {1, {0.32f, 0.12f, 0.25f, 1}},      // multiply
        {2, {0.25f, 0.0f, 0.0f, 1}},        // colour burn
        {3, {0.2f, 0.0f, 0.0f, 1}},         // linear burn
        {4, {0.8f, 0.2f, 0.5f, 1}},         // darker colour: s is darker
        {5, {0.8f, 0.6f, 0.5f, 1}},         // lighten
        {6, {0.88f, 0.68f, 0.75f, 1}},      // screen
        {7, {1.0f, 0.75f, 1.0f, 1}},        // colour dodge
        {8, {1.0f, 0.8f, 1.0f, 1}},         // linear dodge
        {10, {0.64f, 0.36f, 0.5f, 1}},      // overlay
        {11, {0.539473f, 0.456f, 0.5f, 1}}, // soft light
        {12, {0.76f, 0.24f, 0.5f, 1}},      // hard light
        {14, {1.0f, 0.0f, 0.5f, 1}},        // linear light
        {15, {0.6f, 0.4f, 0.5f, 1}},        // pin light
        {17, {0.4f, 0.4f, 0.0f, 1}},        // difference
        {18, {0.56f, 0.56f, 0.5f, 1}},      // exclusion
        {19, {0.0f, 0.4f, 0.0f, 1}},        // subtract
        {20, {0.5f, 1.0f, 1.0f, 1}},        // divide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdvancedBlend::Keyword(c.mode)));
        const Color got = AdvancedBlend::Mix(c.mode, s, d);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
    }
}

TEST(AdvancedBlendTest, ColourModesKeepOneSidesLuminosity) {
    const Color s{0.9f, 0.1f, 0.1f, 1.0f};
    const Color d{0.2f, 0.5f, 0.3f, 1.0f};
    const auto lum = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    EXPECT_NEAR(lum(AdvancedBlend::Mix(23, s, d)), lum(d), 1e-3f); // colour
    EXPECT_NEAR(lum(AdvancedBlend::Mix(21, s, d)), lum(d), 1e-3f); // hue
    EXPECT_NEAR(lum(AdvancedBlend::Mix(24, s, d)), lum(s), 1e-3f); // luminosity
    const Color colour = AdvancedBlend::Mix(23, s, d);
    EXPECT_GT(colour.r, colour.g); // the source's hue: red
    // The saturation of the source on the destination, brought back into range at its luminosity.
    const Color saturated = AdvancedBlend::Mix(22, s, d);
    EXPECT_NEAR(saturated.r, 0.0f, 1e-3f);
    EXPECT_NEAR(saturated.g, 0.619148f, 1e-3f);
    EXPECT_NEAR(saturated.b, 0.206383f, 1e-3f);
    const Color dark = AdvancedBlend::Mix(24, {0, 0, 0, 1}, d);
    EXPECT_NEAR(dark.g, 0.0f, 1e-4f);
    // Soft light on a dark destination takes the polynomial branch.
    EXPECT_NEAR(AdvancedBlend::Mix(11, {0.8f, 0.8f, 0.8f, 1}, {0.2f, 0.2f, 0.2f, 1}).r, 0.3488f, 1e-4f);
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Color saturation = AdvancedBlend::Mix(22, grey, d);
    EXPECT_NEAR(saturation.r, saturation.g, 1e-4f); // no saturation from a grey source
}

TEST(AdvancedBlendTest, TheMixIsLaidOverByTheDrawnAlpha) {
    const Color d{0.5f, 0.5f, 0.5f, 0.7f};
    const Color half = AdvancedBlend::Mix(6, {0.5f, 0.5f, 0.5f, 0.5f}, d);
    EXPECT_NEAR(half.r, 0.625f, 1e-4f);
    EXPECT_FLOAT_EQ(half.a, 0.7f);
    EXPECT_NEAR(AdvancedBlend::Mix(16, {0.6f, 0.2f, 0.5f, 1}, {0.6f, 0.3f, 0.5f, 1}).r, 1.0f, 1e-4f); // hard mix
    EXPECT_EQ(AdvancedBlend::Keyword(8), "BLENDMODES_MODE_LINEARDODGE");
    EXPECT_EQ(AdvancedBlend::Keyword(25), "");
}

} // namespace
} // namespace engine::desktop
