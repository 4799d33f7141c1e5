/*
 * Draws free and currency deals from weighted bags, each filled with the candidates that pass the
 * filters. One generator seeds the bags, so for a given seed the result depends on the order and
 * number of draws. The currency roll goes in passes: choose the deals, settle which price each one
 * uses, then create the instances. The price is set on the deal definitions themselves, not on
 * copies, and before their instances are made.
 */
#include "meta/shop/ShopDealsRoller.h"

#include "core/random/WeightedRandomBag.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace quarnis {

namespace {

using Vanto::Utils::Helpers::Random::WeightedRandomBag;

// A pack that passes may still hold no offerable deal. The free draw then returns an empty list,
// while the currency draw goes on to another pack.
template <class Pack>
bool CanGiveDeals(const std::shared_ptr<Pack>& pack) {
    return pack && !pack->offerDefinitions.empty() && pack->CheckAvailability();
}

// A deal without a reward would be offered as nothing and saved as a deal that never reads back.
template <class Deal>
bool Offerable(const std::shared_ptr<Deal>& deal) {
    return deal && deal->RewardDefinition() && deal->CheckAvailability();
}

// Gives null when the deal creates another kind of offer or one without a reward; callers skip it,
// so a list can be shorter than the number of deals drawn.
template <class Deal>
std::shared_ptr<VirtualCurrencyOfferInstance> InstanceOf(const std::shared_ptr<Deal>& deal) {
    auto instance = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(deal->CreateOfferInstance(false));
    return instance && instance->RewardInstance() ? instance : nullptr;
}

} // namespace

// Each call takes one number from the roller's generator, so an added or reordered bag changes the
// later draws for the same seed.
std::unique_ptr<base::runtime::SystemRandom> ShopDealsRoller::NewBagRandom() {
    return std::make_unique<base::runtime::SystemRandom>(_random.Next());
}

// For the range 1 to 4, a draw of 0.5 gives 2.5 and rounds to 2, and 0.9 gives 3.7 and rounds to
// 4. The two ends come up about half as often as 2 or 3.
int ShopDealsRoller::RollGemOfferCount(Range range) {
    const double value =
        static_cast<double>(range.first) + _random.NextDouble() * static_cast<double>(range.second - range.first);
    // The default rounding mode sends a half to the even neighbour.
    const int previous = std::fegetround();
    // The mode belongs to the thread and nearbyint obeys it, so it is put back for other code
    // right after the call.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<int>(rounded);
}

ShopDealsRoller::OfferList ShopDealsRoller::ResolveFreeOffers(const std::vector<std::shared_ptr<FreeDealsPack>>& packs,
                                                              int count) {
    WeightedRandomBag<std::shared_ptr<FreeDealsPack>> packBag(NewBagRandom());
    for (const std::shared_ptr<FreeDealsPack>& pack : packs)
        if (CanGiveDeals(pack)) packBag.AddEntry(pack, pack->CalculateWeight());
    std::shared_ptr<FreeDealsPack> pack;
    if (!packBag.TryGetRandom(pack)) return {};
    WeightedRandomBag<std::shared_ptr<FreeDealDefinition>> dealBag(NewBagRandom());
    for (const std::shared_ptr<FreeDealDefinition>& deal : pack->offerDefinitions)
        if (Offerable(deal)) dealBag.AddEntry(deal, deal->CalculateWeight());
    OfferList offers;
    std::shared_ptr<FreeDealDefinition> deal;
    // The count is tested before the draw, so no deal is taken beyond it. A deal that yields no
    // instance still uses up its turn.
    for (int i = 0; i < count && dealBag.TryGetRandomAndRemove(deal); ++i)
        if (auto instance = InstanceOf(deal)) offers.push_back(std::move(instance));
    return offers;
}

ShopDealsRoller::OfferList
ShopDealsRoller::ResolveCurrencyOffers(const std::vector<std::shared_ptr<CurrencyDealsPack>>& packs, int count,
                                       Range gemRange) {
    int gemSlots = RollGemOfferCount(gemRange);
    _chosen.clear();
    int gemCapable = 0;
    const auto isChosen = [this](const std::shared_ptr<CurrencyDealDefinition>& deal) {
        return std::find(_chosen.begin(), _chosen.end(), deal) != _chosen.end();
    };
    // The pack bag is rebuilt for each slot, so one pack can serve several slots. A slot for which
    // no pack has a fitting deal stays empty.
    for (int i = 0; i < count; ++i) {
        WeightedRandomBag<std::shared_ptr<CurrencyDealsPack>> packBag(NewBagRandom());
        for (const std::shared_ptr<CurrencyDealsPack>& pack : packs)
            if (CanGiveDeals(pack)) packBag.AddEntry(pack, pack->CalculateWeight());
        std::shared_ptr<CurrencyDealsPack> pack;
        while (packBag.TryGetRandomAndRemove(pack)) {
            WeightedRandomBag<std::shared_ptr<CurrencyDealDefinition>> dealBag(NewBagRandom());
            for (const std::shared_ptr<CurrencyDealDefinition>& deal : pack->offerDefinitions) {
                if (!Offerable(deal) || isChosen(deal)) continue;
                if (!deal->HasCoinPrice() && !deal->HasGemPrice()) continue;
                // Coin-only deals leave room for the gem slots still open; gem-only ones stop once those are taken.
                if (!deal->HasCoinPrice() && gemCapable >= gemSlots) continue;
                // With count 6 and 2 gem slots, coin-only deals are refused from i = 4 while no
                // gem-capable deal is chosen, and from i = 5 after one.
                if (!deal->HasGemPrice() && i >= count - (gemSlots - gemCapable)) continue;
                dealBag.AddEntry(deal, deal->CalculateWeight());
            }
            std::shared_ptr<CurrencyDealDefinition> deal;
            if (!dealBag.TryGetRandom(deal)) continue;
            _chosen.push_back(deal);
            if (deal->HasGemPrice()) ++gemCapable;
            // A deal with both prices starts on coins; the gem draw below moves some of them over.
            if (deal->HasCoinPrice()) deal->SetCoinPrice();
            break;
        }
    }
    WeightedRandomBag<std::shared_ptr<CurrencyDealDefinition>> gemBag(NewBagRandom());
    for (const std::shared_ptr<CurrencyDealDefinition>& deal : _chosen) {
        if (!deal->HasCoinPrice()) {
            deal->SetGemPrice();
            --gemSlots;
        } else if (deal->HasGemPrice()) {
            gemBag.AddEntry(deal, 1.0f);
        }
    }
    // If 3 gem slots were rolled and one went to a gem-only deal, 2 remain. With a single
    // two-price deal in the bag the draw is skipped and that deal stays on coins.
    if (gemSlots >= 1 && gemBag.Count() >= gemSlots) {
        std::shared_ptr<CurrencyDealDefinition> deal;
        for (int n = 0; n < gemSlots && gemBag.TryGetRandomAndRemove(deal); ++n) deal->SetGemPrice();
    }
    OfferList offers;
    for (const std::shared_ptr<CurrencyDealDefinition>& deal : _chosen)
        if (auto instance = InstanceOf(deal)) offers.push_back(std::move(instance));
    return offers;
}

} // namespace quarnis
