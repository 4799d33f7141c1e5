/*
 * Finds the closest free deal for a currency amount and refreshes the packs from a remote list.
 * Both work on the same packs member, so after a remote list is applied, later searches run over
 * its deals.
 */
#include "meta/offers/FreeDealsOfferGenerator.h"

#include "combat/units/BaseValueModifier.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <string>

namespace quarnis {

namespace {
constexpr const char* kLog = "[FreeDealsOfferGenerator] ";
} // namespace

std::shared_ptr<AOfferDefinition>
FreeDealsOfferGenerator::GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) {
    // Flattens the packs for the base search: packs holding A, B and C, D become A, B, C, D. The
    // list is local and is rebuilt on each call, so it follows any change of packs.
    std::vector<std::shared_ptr<AOfferDefinition>> deals;
    for (const std::shared_ptr<FreeDealsPack>& pack : packs)
        if (pack)
            for (const std::shared_ptr<FreeDealDefinition>& deal : pack->offerDefinitions) deals.push_back(deal);
    return AOfferGenerator::GetClosestOfferForCurrency(amount, &deals);
}

void FreeDealsOfferGenerator::UpdateOffers() {
    // The search gives npos both for an empty id and for one made only of blanks, so either ends
    // here before any request.
    if (packsRemoteUpdater.RemoteId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
    packsRemoteUpdater.UpdateValue<FreePackList>(
        [self = engine::Ref<FreeDealsOfferGenerator>(this)](const FreePackList& remotePacks,
                                                            RemoteUpdateResolveResult result) {
            // The generator may be gone when the answer comes; the reference then gives null and
            // nothing is touched.
            FreeDealsOfferGenerator* generator = self.Get();
            if (generator == nullptr) return;
            if (OfferPackUpdateFunction(generator->packs, remotePacks, result)) return;
            engine::Log::Warning(std::string(kLog) + "The remote packs of " + generator->Name() +
                                     " are not applied; it keeps its own",
                                 generator);
        },
        TypeAllowList::Of<IRewardDefinition, ICondition, AFloatValueModifier>());
}

} // namespace quarnis
