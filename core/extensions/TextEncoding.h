#pragma once
// Text read from a file as UTF-8, after what its byte-order mark says: a UTF-8 mark is dropped,
// UTF-16 and UTF-32 text (either byte order) is converted; text without a mark is taken as UTF-8.
// Code units that make no character become U+FFFD.

#include <string>
#include <string_view>

namespace quarnis {

struct TextEncoding {
    static std::string DecodeWithByteOrderMark(std::string_view bytes);
};

} // namespace quarnis
