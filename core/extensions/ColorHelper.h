#pragma once
// Colours from hexadecimal text such as "CACACAFF" or "#98E800".

#include "engine/math/Color.h"

#include <string_view>

namespace quarnis {

struct ColorHelper {
    // Every "#" is dropped; RRGGBB, plus AA when exactly 8 characters remain (else alpha 1). A pair that
    // is not hexadecimal is std::invalid_argument; fewer than six characters is std::out_of_range.
    static engine::Color ConvertStringToColor(std::string_view hex);
};

} // namespace quarnis
