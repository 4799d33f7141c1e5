#pragma once
// The game's own layers in the layer table. They are named when the code loads and again on first use
// after the table was reset.

#include <string_view>

namespace quarnis {

struct GameLayers {
    // The layer the blurred window backdrop leaves out.
    static constexpr std::string_view kIgnoredByBackgroundBlurName = "IgnoredByBackgroundBlur";
    static constexpr int kIgnoredByBackgroundBlur = 31;

    // Names every game layer that is still unnamed; a layer already named otherwise is left alone.
    static void Apply();
    // The layer's index once named; -1 when its place holds another name.
    static int IgnoredByBackgroundBlur();
};

} // namespace quarnis
