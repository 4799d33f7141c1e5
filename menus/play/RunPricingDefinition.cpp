/*
 * Holds the run prices in one shared record and swaps that record as a whole. OnRemoteUpdate asks
 * the remote value for a new record and passes a successful answer to TryReplacePricing. There
 * PriceFault tests both prices, and only a record without a fault takes the place of the current
 * one, which GetRunCostForDifficulty reads.
 */
#include "menus/play/RunPricingDefinition.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(RunPricingData, "Quarnis.RunPricingData", "Quarnis");
ENGINE_REGISTER_TYPE(RunPricingDefinition, "Quarnis.RunPricingDefinition", "Quarnis", engine::Asset,
                     IRemoteConfigUpdatable);

namespace {

// Empty when the price is one the game can charge, else what is wrong with it.
std::string PriceFault(const CurrencyAmountInt& cost) {
    // The null test must come first, since the next one calls the currency. Zero passes as a
    // price: only values below it are refused.
    const std::shared_ptr<ABaseCurrencyDefinition>& currency = cost.CurrencyDefinition();
    if (!currency) return "has no currency";
    if (!currency->IsValid()) return "names the unknown currency '" + currency->SaveID() + "'";
    if (cost.Value() < 0) return "is negative (" + std::to_string(cost.Value()) + ")";
    return {};
}

} // namespace

// The reference points into the current record, which TryReplacePricing may replace, so a caller
// that needs the price for longer must copy it.
const CurrencyAmountInt& RunPricingDefinition::GetRunCostForDifficulty(WorldDifficultySetting setting) const {
    switch (setting) {
    case WorldDifficultySetting::Normal: return pricingData->NormalRunCost();
    case WorldDifficultySetting::Hard: return pricingData->HardRunCost();
    }
    // Reached only by a value outside the two cases, such as a number cast to the enum.
    throw std::out_of_range("[RunPricingDefinition] setting: no run price for difficulty " +
                            std::to_string(static_cast<int>(setting)));
}

void RunPricingDefinition::OnRemoteUpdate() {
    // The answer may come after the remote fetch, when the asset may be gone.
    std::weak_ptr<RunPricingDefinition> weak = std::static_pointer_cast<RunPricingDefinition>(shared_from_this());
    pricingDataRemoteDefinition.UpdateValue<RunPricingData>(
        [weak](const RunPricingData& record, RemoteUpdateResolveResult result) {
            // The lock keeps the asset alive for the length of the callback; if it is already
            // gone, the answer is dropped.
            std::shared_ptr<RunPricingDefinition> self = weak.lock();
            if (self && result == RemoteUpdateResolveResult::Success) self->TryReplacePricing(record);
        },
        {}, true);
}

bool RunPricingDefinition::TryReplacePricing(const RunPricingData& record) {
    // Both prices are tested before anything is assigned, so one bad price refuses the pair: a
    // valid 5 for normal with -1 for hard keeps both old prices and warns that hardRunCost "is
    // negative (-1)". The first fault ends the loop.
    for (const auto& [name, cost] :
         {std::pair{"normalRunCost", &record.normalRunCost}, std::pair{"hardRunCost", &record.hardRunCost}}) {
        const std::string fault = PriceFault(*cost);
        if (fault.empty()) continue;
        engine::Log::Warning("[RunPricingDefinition] The remote " + std::string(name) + " of '" + Name() + "' " +
                                 fault + "; the prices stay",
                             this);
        return false;
    }
    // A new object is made and the old one is not written to, so anyone who still shares the
    // earlier record sees its prices unchanged.
    pricingData = std::make_shared<RunPricingData>(record);
    return true;
}

} // namespace quarnis
