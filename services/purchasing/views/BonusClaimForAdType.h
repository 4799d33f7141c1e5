#pragma once
// What watching an advert adds to a claim.

namespace quarnis {

enum class BonusClaimForAdType { none = 0, doubleCurrencies = 1, doubleAll = 2, getFromPool = 3 };

} // namespace quarnis
