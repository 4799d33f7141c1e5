/*
 * Serves offers from two generator lists that may differ. Lookups by id or type and remote updates
 * walk OfferGenerators, while the search for a missing amount walks CurrencyOfferGenerators.
 * DisplayOffer turns needed amounts into offers through TryGetCurrencyOffer and hands them to the
 * window service; ShowClaimWindow passes on a reward instance the same way. Empty slots in either
 * list are skipped.
 */
#include "economy/offers/BaseOfferManager.h"

#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/IIAPOfferGenerator.h"
#include "economy/offers/IVirtualCurrencyOfferGenerator.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseOfferManager, "Quarnis.BaseOfferManager", "Quarnis", engine::ScriptBehaviour);

// List order is priority: when two generators know the same id, the earlier one answers.
std::shared_ptr<AOfferDefinition> BaseOfferManager::GetOffer(const std::string& offerID) {
    for (const std::shared_ptr<ABaseOfferGenerator>& generator : OfferGenerators)
        if (generator)
            if (std::shared_ptr<AOfferDefinition> offer = generator->GetOffer(offerID)) return offer;
    return nullptr;
}

std::shared_ptr<IAPOfferDefinition> BaseOfferManager::GetRealCurrencyOffer(const std::string& offerID) {
    // The cast of an empty slot gives null, so no separate null check is needed, and a generator
    // without the real-money interface is passed over.
    for (const std::shared_ptr<ABaseOfferGenerator>& generator : OfferGenerators)
        if (auto* real = dynamic_cast<IIAPOfferGenerator*>(generator.get()))
            if (std::shared_ptr<IAPOfferDefinition> offer = real->GetIAPOffer(offerID)) return offer;
    return nullptr;
}

std::shared_ptr<AVirtualCurrencyOfferDefinition> BaseOfferManager::GetVirtualCurrencyOffer(const std::string& offerID) {
    // A generator of both kinds implements this interface as well as the real-money one, so both
    // typed lookups reach it.
    for (const std::shared_ptr<ABaseOfferGenerator>& generator : OfferGenerators)
        if (auto* virtualOffers = dynamic_cast<IVirtualCurrencyOfferGenerator*>(generator.get()))
            if (std::shared_ptr<AVirtualCurrencyOfferDefinition> offer =
                    virtualOffers->GetVirtualCurrencyOffer(offerID))
                return offer;
    return nullptr;
}

std::shared_ptr<ABaseOfferGenerator> BaseOfferManager::FindOfferGenerator(bool (*accepts)(const ABaseOfferGenerator&)) {
    for (const std::shared_ptr<ABaseOfferGenerator>& generator : OfferGenerators)
        if (generator && accepts(*generator)) return generator;
    return nullptr;
}

std::shared_ptr<AOfferDefinition>
BaseOfferManager::GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                             std::shared_ptr<AOfferDefinition> offer1,
                                             std::shared_ptr<AOfferDefinition> offer2) {
    // Being virtual, this step lets a derived manager change how the generators' winners are
    // compared without rewriting the loop in TryGetCurrencyOffer.
    return AOfferGenerator::GetClosestOfferForCurrency(amount, std::move(offer1), std::move(offer2));
}

std::shared_ptr<AOfferDefinition>
BaseOfferManager::TryGetCurrencyOffer(const std::shared_ptr<ICurrencyAmount>& forAmount) {
    std::shared_ptr<AOfferDefinition> best;
    for (const std::shared_ptr<ABaseOfferGenerator>& generator : CurrencyOfferGenerators) {
        if (!generator) continue;
        std::shared_ptr<AOfferDefinition> offer = generator->GetClosestOfferForCurrency(forAmount);
        if (!offer) continue;
        // The running best goes in as offer1, so an earlier generator keeps a tie. For a need of
        // 100 and generator results of 60, 250 and 120, best moves from 60 to 250 to 120.
        best = best ? GetClosestOfferForCurrency(forAmount, best, offer) : offer;
    }
    return best;
}

bool BaseOfferManager::DisplayOffer(const CurrencyAmountList* currenciesNeeded) {
    if (currenciesNeeded == nullptr || currenciesNeeded->empty()) return false;
    OfferList offers;
    // Amounts without an offer are left out, and an offer that is closest for two amounts appears
    // twice.
    for (const std::shared_ptr<ICurrencyAmount>& needed : *currenciesNeeded)
        if (std::shared_ptr<AOfferDefinition> offer = TryGetCurrencyOffer(needed)) offers.push_back(std::move(offer));
    IWindowManager* windows = Service<IWindowManager>();
    if (offers.empty() || windows == nullptr) return false;
    windows->OpenWindowOnRoot(_singleOfferWindow, ObjectValue::Of(std::move(offers)));
    return true;
}

bool BaseOfferManager::ShowClaimWindow(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    IWindowManager* windows = Service<IWindowManager>();
    if (!_claimWindow || windows == nullptr) return false;
    windows->OpenWindowOnRoot(_claimWindow, ObjectValue::Of(rewardInstance));
    return true;
}

void BaseOfferManager::TryRemoteUpdateGenerators() {
    for (const std::shared_ptr<ABaseOfferGenerator>& generator : OfferGenerators)
        if (generator) generator->TryRemoteUpdate();
}

} // namespace quarnis
