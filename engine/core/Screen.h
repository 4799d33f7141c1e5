#pragma once
// The device screen as the game reads it: size in pixels, dots per inch and the safe area. There is no
// display behind it; tests and the backend set the values. A new world starts with a portrait phone
// of 1080 x 1920 pixels at 440 dpi whose safe area is the whole screen.

#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 440.0f;

    static int Width();
    static int Height();
    // Throws std::invalid_argument unless both are at least 1 pixel.
    static void SetSize(int width, int height);

    // 0 when the device does not report it.
    static float Dpi();
    // Throws std::invalid_argument when negative.
    static void SetDpi(float dpi);

    // In pixels, origin bottom left. The whole screen unless one was set; a later SetSize keeps a set area.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    static void ResetSafeArea();
};

} // namespace engine
