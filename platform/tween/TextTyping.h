#pragma once
// Library-internal: the text of a typing tween after a part of its time.
//
// With the end text's N visible characters (UTF-8 code points; with rich text, a tag "<...>" is not a
// character and is always kept whole, so markup stays balanced), the first floor(progress × N) of them
// are typed. After them comes, without scrambling, the rest of the start text, shortening from its own
// length to nothing as progress goes from 0 to 1; with scrambling, one random character of the set for
// each character still to type, drawn anew at each progress from the tween's seed.

#include "platform/tween/TweenRecord.h"

#include <string>
#include <string_view>

namespace platform::tween::detail {

struct TextTyping {
    static constexpr std::string_view kUppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view kLowercase = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view kNumerals = "0123456789";
    static constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // `progress` is clamped to [0, 1]; `out` is cleared and refilled, so its memory is reused.
    static void Write(const TextSlot& slot, float progress, std::string& out);
    // The characters a mode scrambles with.
    static std::string_view ScrambleSet(ScrambleMode mode, std::string_view custom);
};

} // namespace platform::tween::detail
