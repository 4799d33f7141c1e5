#pragma once
// Numbers in JSON text beyond the range of a double ("1e400", a 400-digit integer). Such text is
// well-formed JSON, but the JSON reader refuses the whole text for one of them; so each is replaced by
// `null` before reading, and its place is kept, so that the reader of the tree can refuse or skip just
// that value.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class OverflowingNumbers {
public:
    struct Found {
        // Which `null` of the rewritten text it became, counting from 0 in text order.
        std::size_t nullIndex = 0;
        bool negative = false;
        // As written, for messages.
        std::string text;
    };

    // Rewrites `text` in place; returns what was replaced, in text order (nothing for most texts,
    // which are then left untouched).
    static std::vector<Found> Replace(std::string& text);
};

} // namespace engine
