/*
 * Holds a palette of compile-time colours and the four-float array type that
 * GUIBackgroundColorAttribute stores its colour in.
 */
#pragma once
// The inspector's named colours.

#include <array>

namespace quarnis::Vanto::External::InspectorExtensions {

// Red, green, blue, alpha.
struct InspectorColors {
    using Rgba = std::array<float, 4>;
    // The order within the array is what gives a channel its meaning, so the entries must keep it.
    // Each colour here has alpha 1, fully opaque.
    static constexpr Rgba Red{0.9f, 0.05f, 0.05f, 1.0f};
    static constexpr Rgba Orange{0.9f, 0.45f, 0.05f, 1.0f};
    static constexpr Rgba Yellow{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Rgba Lime{0.65f, 0.9f, 0.05f, 1.0f};
    static constexpr Rgba Green{0.29f, 0.9f, 0.05f, 1.0f};
    static constexpr Rgba Cyan{0.0f, 1.0f, 0.75f, 1.0f};
    static constexpr Rgba Aqua{0.05f, 0.75f, 0.9f, 1.0f};
    static constexpr Rgba Blue{0.05f, 0.26f, 0.9f, 1.0f};
    static constexpr Rgba Purple{0.65f, 0.15f, 1.0f, 1.0f};
    static constexpr Rgba Magenta{0.95f, 0.05f, 0.85f, 1.0f};
    static constexpr Rgba Pink{1.0f, 0.0f, 0.5f, 1.0f};
};

} // namespace quarnis::Vanto::External::InspectorExtensions
