#pragma once
// Colours of the effects framework from and to hexadecimal text (not the game framework's helper of the
// same name), and its named colours.

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <string>
#include <string_view>

namespace quarnis::Lumetra {

struct ColorHelper {
    // "RRGGBB" in upper-case digits; alpha is not written.
    static std::string ColorToHex(engine::Color32 color);
    // "RRGGBBAA" in upper-case digits.
    static std::string ColorToHexRGBA(engine::Color32 color);
    // Every "0x" and "#" removed, then RRGGBB and, when exactly 8 characters remain, AA (else opaque),
    // each byte over 255. A pair that is not hexadecimal, or fewer than six characters, is
    // std::invalid_argument naming the text.
    static engine::Color HexToColor(std::string_view hex);
    static engine::Color Copy(engine::Color color, float aplpha) { return {color.r, color.g, color.b, aplpha}; }

    static inline const engine::Color COLOR_DISABLED = HexToColor("80808080");
    static inline const engine::Color COLOR_DISABLED2 = HexToColor("C8C8C880");
    static inline const engine::Color COLOR_WHITE = HexToColor("FFFFFFFF");
    static inline const engine::Color COLOR_AG = HexToColor("ff0000");
    static inline const engine::Color COLOR_SG = HexToColor("fffc00");
    static inline const engine::Color COLOR_HG = HexToColor("00ffff");
    static inline const engine::Color COLOR_MG = HexToColor("00ff00");
};

} // namespace quarnis::Lumetra
