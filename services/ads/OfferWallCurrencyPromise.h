#pragma once
// The answer of a credit query of the offer wall: the credit report, or the SDK's message.

#include "services/ads/FailablePromise.h"
#include "services/ads/OfferWallCurrencyUpdate.h"

#include <memory>
#include <vector>

namespace quarnis {

using OfferWallCurrencyPromise = FailablePromise<std::vector<OfferWallCurrencyUpdate>>;
using OfferWallCurrencyPromisePtr = std::shared_ptr<OfferWallCurrencyPromise>;

} // namespace quarnis
