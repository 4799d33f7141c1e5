#pragma once
// The two draws of the day's deals. Free deals: one available pack by weight, then up to the count of
// its available deals by weight, each at most once. Currency deals: g gem slots from the gem range;
// each slot draws packs by weight until one gives an available deal not yet chosen, coin-only deals
// refused once only the gem slots are left and gem-only deals refused once the gem slots are taken;
// then gem-only deals take their gem slots and, when enough remain, the rest are drawn among the deals
// that have both prices. Every bag gets its own generator, seeded from the roller's.

#include "meta/offers/CurrencyDealsPack.h"
#include "meta/offers/FreeDealsPack.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "base/runtime/SystemRandom.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class ShopDealsRoller {
public:
    using Range = std::pair<float, float>;
    using OfferList = std::vector<std::shared_ptr<VirtualCurrencyOfferInstance>>;

    // Seeded by the device.
    ShopDealsRoller() = default;
    explicit ShopDealsRoller(std::int32_t seed) : _random(seed) {}

    // A uniform value of the range rounded to the nearest whole number, a half to the even one.
    int RollGemOfferCount(Range range);
    OfferList ResolveFreeOffers(const std::vector<std::shared_ptr<FreeDealsPack>>& packs, int count);
    OfferList ResolveCurrencyOffers(const std::vector<std::shared_ptr<CurrencyDealsPack>>& packs, int count,
                                    Range gemRange);
    // The deals chosen by the last currency roll, in choice order.
    const std::vector<std::shared_ptr<CurrencyDealDefinition>>& LastChosen() const { return _chosen; }

private:
    std::unique_ptr<base::runtime::SystemRandom> NewBagRandom();

    base::runtime::SystemRandom _random;
    std::vector<std::shared_ptr<CurrencyDealDefinition>> _chosen;
};

} // namespace quarnis
