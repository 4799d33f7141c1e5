#pragma once
// Copies of an engine colour with channels replaced, scaled or clamped.

#include "engine/math/Color.h"

namespace quarnis {

struct ColorExtensionMethods {
    using Color = engine::Color;

    static Color WithR(Color c, float r) { return {r, c.g, c.b, c.a}; }
    static Color WithG(Color c, float g) { return {c.r, g, c.b, c.a}; }
    static Color WithB(Color c, float b) { return {c.r, c.g, b, c.a}; }
    static Color WithA(Color c, float a) { return {c.r, c.g, c.b, a}; }
    static Color WithRGB(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
    static Color MultiplyComponents(Color c, float r, float g, float b) { return {c.r * r, c.g * g, c.b * b, c.a}; }
    static Color MultiplyComponents(Color c, float r, float g, float b, float a) {
        return {c.r * r, c.g * g, c.b * b, c.a * a};
    }
    static Color MultiplyRGB(Color c, float scale) { return MultiplyComponents(c, scale, scale, scale); }
    static Color MultiplyRGBA(Color c, float scale) { return MultiplyComponents(c, scale, scale, scale, scale); }
    static Color Clamp(Color c) {
        return {engine::Mathf::Clamp01(c.r), engine::Mathf::Clamp01(c.g), engine::Mathf::Clamp01(c.b),
                engine::Mathf::Clamp01(c.a)};
    }
};

} // namespace quarnis
