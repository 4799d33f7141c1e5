/*
 * Runs TextureEffects on a map of two texels, in two stages: Texel() picks and alters the colour
 * read from the main texture, WithSecond() changes a colour by a second one. The same pair serves
 * as both textures, sampled at the texel centres u 0.25 and 0.75. Red, green and alpha are
 * compared, blue is not.
 */
#include "engine/backends/desktop/TextureEffects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace engine::desktop {
namespace {

// Two texels side by side: opaque red, then half-transparent green.
constexpr std::array<std::uint32_t, 2> kPair = {0xFFFF0000u, 0x8000FF00u};

TEST(TextureEffectsTest, EachReadAndSecondTextureChangesTheTexelAsItsProgramSays) {
    const TexelSampler pair{kPair, 2, 1};
    const Color own{0.2f, 0.2f, 0.2f, 1};
    struct Case {
        const char* what;
        TextureEffects effects;
        float u;
        Color expected;
    };
    // Reading at 0.25 + 0.5 = 0.75 lands on the green texel, whose alpha byte 0x80 is 128 / 255.
    TextureEffects moved;
    moved.read = TextureEffects::Read::Moved;
    moved.offset = {0.5f, 0};
    TextureEffects brighter;
    brighter.brightness = 2.0f;
    TextureEffects turned;
    turned.read = TextureEffects::Read::Turned;
    // Half a turn about the centre takes (0.25, 0.5) to (0.75, 0.5), the green texel again.
    turned.rotation = 3.14159265f;
    TextureEffects clipped = turned;
    // The copy keeps the half turn, which leaves v at 0.5: below 0.75, so the result is clear.
    clipped.clipY = 0.75f;
    TextureEffects masked;
    masked.second = TextureEffects::Second::Mask;
    masked.secondOffset = {0.5f, 0};
    TextureEffects fire;
    fire.second = TextureEffects::Second::Fire;
    fire.transparency = 0.5f;
    // On the right texel the map's 0 is below the parameter 0.5 and alpha stays 1; on the left its
    // 1 is above and alpha drops to 0.
    TextureEffects reveal;
    reveal.second = TextureEffects::Second::Reveal;
    reveal.revealParam = 0.5f;
    reveal.revealRadius = 0.0f;
    const Case cases[] = {
        {"plain keeps its own texel", {}, 0.25f, own},
        {"moved half along reads the other texel", moved, 0.25f, {0, 1, 0, 128 / 255.0f}},
        {"brightness doubles", brighter, 0.25f, {0.4f, 0.4f, 0.4f, 1}},
        {"half a turn reads the opposite side", turned, 0.25f, {0, 1, 0, 128 / 255.0f}},
        {"below the clip it is clear", clipped, 0.25f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Color got = c.effects.Texel(pair, c.u, 0.5f, own);
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-3f);
    }
    const Case seconds[] = {
        {"the mask's alpha, moved", masked, 0.25f, {0.2f, 0.2f, 0.2f, 128 / 255.0f}},
        {"fire tints and fades", fire, 0.25f, {0.2f, 0, 0, 0.5f}},
        {"revealed where the map is below", reveal, 0.75f, {0.2f, 0.2f, 0.2f, 1}},
        {"hidden where it is not", reveal, 0.25f, {0.2f, 0.2f, 0.2f, 0}},
    };
    // The reveal reads the map's red: 1 on the left texel, 0 on the right one.
    for (const Case& c : seconds) {
        SCOPED_TRACE(c.what);
        // The colour to change is passed in ready made, so these cases do not depend on Texel().
        const Color got = c.effects.WithSecond(own, pair, c.u, 0.5f);
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-3f);
    }
}

} // namespace
} // namespace engine::desktop
