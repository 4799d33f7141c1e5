#include "core/extensions/ColorHelper.h"

#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(const std::string& text, std::size_t start) {
    if (start + 2 > text.size())
        throw std::out_of_range("Index and length must refer to a location within the string.");
    const int high = HexDigit(text[start]);
    const int low = HexDigit(text[start + 1]);
    if (high < 0 || low < 0)
        throw std::invalid_argument("The input string '" + text.substr(start, 2) + "' was not in a correct format.");
    return static_cast<float>(high * 16 + low) * 0.003921569f;
}

} // namespace

engine::Color ColorHelper::ConvertStringToColor(std::string_view hex) {
    std::string text;
    for (const char c : hex)
        if (c != '#') text.push_back(c);
    const float r = Channel(text, 0);
    const float g = Channel(text, 2);
    const float b = Channel(text, 4);
    const float a = text.size() == 8 ? Channel(text, 6) : 1.0f;
    return {r, g, b, a};
}

} // namespace quarnis
