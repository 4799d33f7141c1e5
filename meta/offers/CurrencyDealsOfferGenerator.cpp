/*
 * Fetches a replacement for the generator's currency packs through its remote binding. The answer
 * comes back to a callback, which hands the current packs, the remote packs and the result to
 * OfferPackUpdateFunction; when that returns false, a warning is logged.
 */
#include "meta/offers/CurrencyDealsOfferGenerator.h"

#include "combat/units/BaseValueModifier.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace quarnis {

namespace {
constexpr const char* kLog = "[CurrencyDealsOfferGenerator] ";
} // namespace

void CurrencyDealsOfferGenerator::UpdateOffers() {
    // A generator without a binding keeps its packs quietly.
    if (packsRemoteUpdater.RemoteId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return;
    // The callback captures an engine reference instead of a bare this, so if the generator is
    // gone by the time the answer comes, Get gives null and the answer is dropped.
    packsRemoteUpdater.UpdateValue<CurrencyPackList>(
        [self = engine::Ref<CurrencyDealsOfferGenerator>(this)](const CurrencyPackList& remotePacks,
                                                                RemoteUpdateResolveResult result) {
            CurrencyDealsOfferGenerator* generator = self.Get();
            if (generator == nullptr) return;
            if (OfferPackUpdateFunction(generator->packs, remotePacks, result)) return;
            engine::Log::Warning(std::string(kLog) + "The remote packs of " + generator->Name() +
                                     " are not applied; it keeps its own",
                                 generator);
        },
        TypeAllowList::Of<IRewardDefinition, ICondition, AFloatValueModifier>());
}

} // namespace quarnis
