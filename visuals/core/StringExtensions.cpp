/*
 * Reads numbers out of mixed text: both methods take the first run of ASCII digits and differ only
 * in how they convert it.
 */
#include "visuals/core/StringExtensions.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace quarnis::Lumetra {

namespace {

std::string_view FirstDigits(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t start = 0;
    while (start < text.size() && !isDigit(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end])) ++end;
    return text.substr(start, end - start);
}

} // namespace

int StringExtensions::ExtractNumber(std::string_view text) {
    const std::string_view digits = FirstDigits(text);
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An empty run and an overflowing one both set an error code and end as 0; "ab12.5" gives 12.
    return result.ec == std::errc() ? value : 0;
}

float StringExtensions::ExtractDecimalNumber(std::string_view text) {
    // strtof needs a terminated string, which a view into the text does not promise.
    const std::string digits(FirstDigits(text));
    // A run too long for a float reads as infinity, as the runtime's parse gives.
    return digits.empty() ? 0.0f : std::strtof(digits.c_str(), nullptr);
}

} // namespace quarnis::Lumetra
