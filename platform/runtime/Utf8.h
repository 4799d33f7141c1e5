#pragma once
// Well-formed UTF-8: text read from outside (a name cut in the middle of a character, a file from
// another program) may hold bytes that no JSON text can carry. Each byte that starts no well-formed
// sequence stands for one U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::runtime {

class Utf8 {
public:
    // The length of the well-formed sequence that starts at text[i] (1 for ASCII), or 0 when none does.
    static std::size_t SequenceLength(std::string_view text, std::size_t i);
    static bool IsWellFormed(std::string_view text);
    // The text with U+FFFD in place of each byte that starts no well-formed sequence.
    static std::string Repaired(std::string_view text);
};

} // namespace platform::runtime
