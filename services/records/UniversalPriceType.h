#pragma once
// What a universal price asks of the player: a rewarded video or an amount of a currency. Stored by
// number.

namespace quarnis {

enum class UniversalPriceType { Ad = 0, Currency = 1 };

} // namespace quarnis
