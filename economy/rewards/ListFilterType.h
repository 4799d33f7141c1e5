#pragma once
// Whether a list names what passes (Whitelist) or what is kept out (Blacklist).

#include <cstdint>

namespace quarnis {

enum class ListFilterType : std::int32_t { Blacklist = 0, Whitelist = 1 };

} // namespace quarnis
