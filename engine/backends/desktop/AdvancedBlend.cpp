/*
 * Works out one blended pixel in floats and holds no state. Mix sends the modes that need the
 * whole colour (4, 9 and 21 to 24) to the luminosity and saturation helpers, and runs the others
 * through Channel once each for red, green and blue. The mode number ties it together: it is the
 * index into the keyword table and the case label in both switches, so a new order has to change
 * all three.
 */
#include "engine/backends/desktop/AdvancedBlend.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

constexpr std::string_view kKeywords[AdvancedBlend::kModeCount] = {
    "BLENDMODES_MODE_DARKEN",       "BLENDMODES_MODE_MULTIPLY",    "BLENDMODES_MODE_COLORBURN",
    "BLENDMODES_MODE_LINEARBURN",   "BLENDMODES_MODE_DARKERCOLOR", "BLENDMODES_MODE_LIGHTEN",
    "BLENDMODES_MODE_SCREEN",       "BLENDMODES_MODE_COLORDODGE",  "BLENDMODES_MODE_LINEARDODGE",
    "BLENDMODES_MODE_LIGHTERCOLOR", "BLENDMODES_MODE_OVERLAY",     "BLENDMODES_MODE_SOFTLIGHT",
    "BLENDMODES_MODE_HARDLIGHT",    "BLENDMODES_MODE_VIVIDLIGHT",  "BLENDMODES_MODE_LINEARLIGHT",
    "BLENDMODES_MODE_PINLIGHT",     "BLENDMODES_MODE_HARDMIX",     "BLENDMODES_MODE_DIFFERENCE",
    "BLENDMODES_MODE_EXCLUSION",    "BLENDMODES_MODE_SUBTRACT",    "BLENDMODES_MODE_DIVIDE",
    "BLENDMODES_MODE_HUE",          "BLENDMODES_MODE_SATURATION",  "BLENDMODES_MODE_COLOR",
    "BLENDMODES_MODE_LUMINOSITY"};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The order of the tests matters: white under the draw stays white even for a zero source, and the
// second test keeps the division from s = 0. With s 0.5 and d 0.75 the result is 1 − 0.25 / 0.5 =
// 0.5.
float Burn(float s, float d) { return d >= 1.0f ? 1.0f : s <= 0.0f ? 0.0f : 1.0f - std::min(1.0f, (1.0f - d) / s); }
float Dodge(float s, float d) { return d <= 0.0f ? 0.0f : s >= 1.0f ? 1.0f : std::min(1.0f, d / (1.0f - s)); }
float Overlay(float s, float d) { return d < 0.5f ? 2.0f * s * d : 1.0f - 2.0f * (1.0f - s) * (1.0f - d); }
// Each half of the source range is stretched to 0..1: s 0.25 burns with 0.5, s 0.75 dodges with
// 0.5. At exactly 0.5 Dodge gets 0 and returns d unchanged.
float Vivid(float s, float d) { return s < 0.5f ? Burn(2.0f * s, d) : Dodge(2.0f * (s - 0.5f), d); }
float Soft(float s, float d) {
    if (s <= 0.5f) return d - (1.0f - 2.0f * s) * d * (1.0f - d);
    // The two curves meet at d = 0.25, where both give 0.5, so there is no step in the tone.
    const float e = d <= 0.25f ? ((16.0f * d - 12.0f) * d + 4.0f) * d : std::sqrt(d);
    return d + (2.0f * s - 1.0f) * (e - d);
}

float Channel(int mode, float s, float d) {
    switch (mode) {
    case 0: return std::min(s, d);
    case 1: return s * d;
    case 2: return Burn(s, d);
    case 3: return std::max(0.0f, s + d - 1.0f);
    case 5: return std::max(s, d);
    case 6: return 1.0f - (1.0f - s) * (1.0f - d);
    case 7: return Dodge(s, d);
    case 8: return std::min(1.0f, s + d);
    case 10: return Overlay(s, d);
    case 11: return Soft(s, d);
    // The arguments are swapped on purpose: hard light is overlay with the source choosing the
    // branch.
    case 12: return Overlay(d, s);
    case 13: return Vivid(s, d);
    case 14: return Clamp01(d + 2.0f * s - 1.0f);
    case 15: return s < 0.5f ? std::min(d, 2.0f * s) : std::max(d, 2.0f * s - 1.0f);
    case 16: return Vivid(s, d) < 0.5f ? 0.0f : 1.0f;
    case 17: return std::fabs(s - d);
    case 18: return s + d - 2.0f * s * d;
    case 19: return std::max(0.0f, d - s);
    default: return s <= 0.0f ? 1.0f : std::min(1.0f, d / s); // 20, divide
    }
}

float Lum(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
float Sat(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// Pulls the channels towards the luminosity until they fit 0..1, which keeps that luminosity.
// (−0.2, 0.5, 0.5) has luminosity 0.29 and becomes about (0, 0.414, 0.414).
Color ClipColor(Color c) {
    const float l = Lum(c);
    const float n = std::min({c.r, c.g, c.b});
    const float x = std::max({c.r, c.g, c.b});
    auto each = [&](float v) {
        if (n < 0.0f) v = l + (v - l) * l / (l - n);
        if (x > 1.0f) v = l + (v - l) * (1.0f - l) / (x - l);
        return v;
    };
    return {each(c.r), each(c.g), each(c.b), c.a};
}

// The weights in Lum add up to 1, so adding d to each channel moves the luminosity by d. That can
// push a channel out of range, hence ClipColor.
Color SetLum(Color c, float l) {
    const float d = l - Lum(c);
    return ClipColor({c.r + d, c.g + d, c.b + d, c.a});
}

Color SetSat(Color c, float s) {
    const float n = std::min({c.r, c.g, c.b});
    const float x = std::max({c.r, c.g, c.b});
    // A grey has no spread to stretch and would divide by zero. Otherwise the lowest channel goes
    // to 0 and the highest to s: (0.2, 0.4, 0.6) with s 0.8 gives (0, 0.4, 0.8).
    if (x <= n) return {0.0f, 0.0f, 0.0f, c.a};
    auto each = [&](float v) { return (v - n) * s / (x - n); };
    return {each(c.r), each(c.g), each(c.b), c.a};
}

} // namespace

std::string_view AdvancedBlend::Keyword(int mode) {
    return mode >= 0 && mode < kModeCount ? kKeywords[mode] : std::string_view();
}

Color AdvancedBlend::Mix(int mode, Color s, Color d) {
    Color mixed;
    switch (mode) {
    case 4: mixed = Lum(s) < Lum(d) ? s : d; break;
    case 9: mixed = Lum(s) > Lum(d) ? s : d; break;
    // SetSat has to run first, since it moves the lowest channel to 0 and so changes the
    // luminosity that SetLum then fixes.
    case 21: mixed = SetLum(SetSat(s, Sat(d)), Lum(d)); break;
    case 22: mixed = SetLum(SetSat(d, Sat(s)), Lum(d)); break;
    case 23: mixed = SetLum(s, Lum(d)); break;
    case 24: mixed = SetLum(d, Lum(s)); break;
    default: mixed = {Channel(mode, s.r, d.r), Channel(mode, s.g, d.g), Channel(mode, s.b, d.b), 1.0f}; break;
    }
    const float a = Clamp01(s.a);
    // The drawn colour is not premultiplied: a mix of 1 over 0.2 at alpha 0.5 gives 0.6.
    auto over = [a](float m, float under) { return Clamp01(under + (Clamp01(m) - under) * a); };
    return {over(mixed.r, d.r), over(mixed.g, d.g), over(mixed.b, d.b), d.a};
}

} // namespace engine::desktop
