#pragma once
// The 25 advanced blend modes of the "AdvancedBlendModes" program, on the CPU: each mixes a drawn
// colour with the pixel under it as the mode is commonly defined, then lays the mix over the pixel by
// the drawn alpha. The mode is the material's enabled keyword "BLENDMODES_MODE_<NAME>".

#include "engine/math/Color.h"

#include <string_view>

namespace engine::desktop {

struct AdvancedBlend {
    static constexpr int kModeCount = 25;
    // Darken 0 … Luminosity 24, in keyword order; -1 for none.
    static std::string_view Keyword(int mode);
    // The mix of `s` over `d` (alpha of `d` kept), each channel 0..1.
    static Color Mix(int mode, Color s, Color d);
};

} // namespace engine::desktop
