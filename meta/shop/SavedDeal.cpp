/*
 * Turns deals into JSON entries and back through the shared serializer, which each call borrows
 * through a local Use object. The list functions build on the single ones, and failures while
 * reading come back as false and a text instead of an exception.
 */
#include "meta/shop/SavedDeal.h"

#include "persistence/storage/SharedJsonSerializer.h"

#include <exception>

namespace quarnis {

KeptJson SavedDeal::Write(const VirtualCurrencyOfferInstance& deal) {
    const SharedJsonSerializer::Use use;
    return KeptJson{use.Serializer().Serialize(deal)};
}

std::vector<KeptJson> SavedDeal::WriteAll(const OfferList& deals) {
    std::vector<KeptJson> saved;
    for (const auto& deal : deals)
        if (deal) saved.push_back(Write(*deal));
    return saved;
}

bool SavedDeal::TryRead(const KeptJson& saved, std::shared_ptr<VirtualCurrencyOfferInstance>& deal,
                        std::string& error) {
    // Cleared first, so a false result leaves the caller with null and not an earlier deal.
    deal = nullptr;
    try {
        const SharedJsonSerializer::Use use;
        auto read = std::make_shared<VirtualCurrencyOfferInstance>(
            use.Serializer().Deserialize<VirtualCurrencyOfferInstance>(saved.Json));
        if (!read->RewardInstance()) {
            error = "a deal without a reward";
            return false;
        }
        deal = std::move(read);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

bool SavedDeal::TryReadAll(const std::vector<KeptJson>& saved, OfferList& deals, std::string& error) {
    // Gathered apart from the output: if the second of three entries fails, deals keeps its old
    // content. An empty save succeeds and empties deals.
    OfferList read;
    for (const KeptJson& entry : saved) {
        std::shared_ptr<VirtualCurrencyOfferInstance> deal;
        if (!TryRead(entry, deal, error)) return false;
        read.push_back(std::move(deal));
    }
    deals = std::move(read);
    return true;
}

} // namespace quarnis
