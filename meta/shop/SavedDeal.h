#pragma once
// How a rolled deal sits in the offers save: its JSON ("ID", "rewInst", "Price"), the claimed flag of
// its reward included, so that a bought deal stays bought until the next roll.

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "persistence/storage/KeptJson.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

struct SavedDeal {
    using OfferList = std::vector<std::shared_ptr<VirtualCurrencyOfferInstance>>;

    static KeptJson Write(const VirtualCurrencyOfferInstance& deal);
    static std::vector<KeptJson> WriteAll(const OfferList& deals);
    // False, with the reason, for text that is not a deal with a reward.
    static bool TryRead(const KeptJson& saved, std::shared_ptr<VirtualCurrencyOfferInstance>& deal, std::string& error);
    // Every deal or none: false, with the reason, as soon as one does not read.
    static bool TryReadAll(const std::vector<KeptJson>& saved, OfferList& deals, std::string& error);
};

} // namespace quarnis
