#pragma once
// How a designer's colour-operation settings become the shader properties of the colour-operation
// materials: one definition for the world skins' shader writer and the dynamic materials.

namespace quarnis {

struct ColorOperationMapping {
    static constexpr float kHueToRadians = 3.14159f;

    // Negative desaturates (−1 grey gives 1), positive over-saturates three times as strongly.
    static constexpr float Saturation(float s) { return s < 0.0f ? -s : s * -3.0f; }
    // Positive raises contrast ten times as strongly as negative lowers it; 0 keeps it (1).
    static constexpr float Contrast(float c) { return 1.0f + (c > 0.0f ? c * 10.0f : c); }
    static constexpr float Hue(float h) { return h * kHueToRadians; }
    static constexpr float BrightnessAdditive(float a) { return a; }
    static constexpr float BrightnessMultiply(float m) { return 1.0f + (m > 0.0f ? m * 5.0f : m); }
};

} // namespace quarnis
