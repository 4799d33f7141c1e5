#include "core/data/SDouble.h"

#include <charconv>
#include <cmath>

namespace quarnis::Vanto::DataStructures::Protected {

std::string SDouble::ToString() const {
    const double value = Value();
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // to_chars ignores the locale, so the decimal mark is always ".".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    std::string result(text, end);
    for (char& c : result)
        if (c == 'e') c = 'E';
    return result;
}

} // namespace quarnis::Vanto::DataStructures::Protected
