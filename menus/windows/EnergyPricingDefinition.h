#pragma once
// The prices and amounts of the energy window. Remote configuration replaces the three numbers
// together; a record with a negative number is refused like one that does not convert (the numbers
// stay), with one warning.

#include "menus/windows/EnergyPricingDefinitionData.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "engine/assets/Asset.h"

namespace quarnis {

class EnergyPricingDefinition : public engine::Asset, public IRemoteConfigUpdatable {
public:
    const EnergyPricingDefinitionData& Data() const { return data; }
    int GemsPrice() const { return data.gemsPrice; }
    int GemsRewardAmount() const { return data.gemsRewardAmount; }
    int AdRewardAmount() const { return data.adRewardAmount; }

    void OnRemoteUpdate() override;
    // Takes the record unless a number is negative; false and a warning then.
    bool TryReplaceData(const EnergyPricingDefinitionData& record);

    template <class V>
    void Fields(V& v) {
        v("data", data);
        v("remoteDefinition", remoteDefinition);
    }

    EnergyPricingDefinitionData data;
    RemoteConfigValueUpdater remoteDefinition;
};

} // namespace quarnis
