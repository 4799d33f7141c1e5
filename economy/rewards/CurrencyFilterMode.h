#pragma once
// Which currencies a currency divider takes: all, those listed, or those not listed.

#include <cstdint>

namespace quarnis {

enum class CurrencyFilterMode : std::int32_t { NoFilter = 0, Whitelist = 1, Blacklist = 2 };

} // namespace quarnis
