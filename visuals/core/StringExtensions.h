#pragma once
// Text helpers of the effects framework (not the game framework's of the same name).

#include "base/runtime/NumberFormat.h"

#include <string>
#include <string_view>

namespace quarnis::Lumetra {

struct StringExtensions {
    // The first run of decimal digits as a 32-bit integer; 0 when there is none or it does not fit.
    static int ExtractNumber(std::string_view text);
    // The same run (no fraction part is read) as a float; 0 when there is none.
    static float ExtractDecimalNumber(std::string_view text);
    // Composite formatting of the arguments into "{0}", "{1}" ... in the current culture.
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return base::runtime::FormatComposite(pattern, args...);
    }
};

} // namespace quarnis::Lumetra
