/*
 * Copies text in one forward pass, taking whole sequences where Utf8SequenceLength accepts them
 * and putting U+FFFD where it returns 0.
 */
#include "base/runtime/Utf8.h"

namespace base::runtime {

std::string RepairedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += text[i++];
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Advances by one byte only: E2 82 41 gives two U+FFFD, then A.
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

} // namespace base::runtime
