#pragma once
// The nesting depth of JSON text, found in one pass without building anything, so that a reader can
// refuse text nested deeper than it may follow before a recursive copy or dump of it overflows the stack.

#include <cstddef>
#include <string_view>

namespace base::json {

// The deepest nesting of arrays and objects in the text (0 for a scalar), brackets inside strings not
// counted. Malformed text gives the depth of what it holds; the parser reports the rest.
std::size_t JsonNestingDepth(std::string_view text);

} // namespace base::json
