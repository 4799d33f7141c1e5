#pragma once
// Base64 text of bytes: the standard alphabet with "=" padding. Decoding skips white space and
// refuses anything else that is not of that form.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

struct Base64 {
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Throws std::invalid_argument naming the first offending character's position.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

} // namespace quarnis
