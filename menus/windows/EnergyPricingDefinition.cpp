/*
 * Takes new energy prices from remote configuration. OnRemoteUpdate gives the updater a callback
 * that passes a successfully resolved record on to TryReplaceData, which checks it and takes all
 * three numbers or none.
 */
#include "menus/windows/EnergyPricingDefinition.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(EnergyPricingDefinitionData, "Quarnis.EnergyPricingDefinitionData", "Quarnis");
ENGINE_REGISTER_TYPE(EnergyPricingDefinition, "Quarnis.EnergyPricingDefinition", "Quarnis", engine::Asset,
                     IRemoteConfigUpdatable);

void EnergyPricingDefinition::OnRemoteUpdate() {
    // The answer may come after the remote fetch, when the asset may be gone.
    std::weak_ptr<EnergyPricingDefinition> weak = std::static_pointer_cast<EnergyPricingDefinition>(shared_from_this());
    remoteDefinition.UpdateValue<EnergyPricingDefinitionData>(
        [weak](const EnergyPricingDefinitionData& record, RemoteUpdateResolveResult result) {
            // The lock keeps the asset alive until the callback ends; if the asset is already
            // gone, the record is dropped.
            std::shared_ptr<EnergyPricingDefinition> self = weak.lock();
            if (self && result == RemoteUpdateResolveResult::Success) self->TryReplaceData(record);
        },
        {}, true);
}

bool EnergyPricingDefinition::TryReplaceData(const EnergyPricingDefinitionData& record) {
    // Zero passes, so a price or an amount may be 0. A record of 10, 5 and -1 is refused whole,
    // including its two valid numbers.
    if (record.gemsPrice < 0 || record.gemsRewardAmount < 0 || record.adRewardAmount < 0) {
        engine::Log::Warning("[EnergyPricingDefinition] The remote pricing of '" + Name() +
                                 "' has a negative number (" + std::to_string(record.gemsPrice) + ", " +
                                 std::to_string(record.gemsRewardAmount) + ", " +
                                 std::to_string(record.adRewardAmount) + "); the numbers stay",
                             this);
        return false;
    }
    // Assigned in one piece after the check, so a new price never stands beside an old amount.
    data = record;
    return true;
}

} // namespace quarnis
