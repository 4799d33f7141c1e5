#pragma once
// Base64 of the save-file container: the standard alphabet with "=" padding and no line breaks.

#include <string>
#include <string_view>

namespace quarnis {

struct Base64 {
    static std::string Encode(std::string_view bytes);
    // False (and `bytes` emptied) for text that is not Base64: a character outside the alphabet, a
    // length that is not a multiple of four, or padding anywhere but at the end. Blanks and line
    // breaks between the characters are passed over.
    static bool TryDecode(std::string_view text, std::string& bytes);
};

} // namespace quarnis
