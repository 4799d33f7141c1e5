#pragma once
// What a classic run costs per difficulty. Remote configuration replaces the whole record; a record
// that would make a run free of a known currency's price rules (a negative amount, no currency, or a
// currency the game does not know) is refused with one warning and the prices stay.

#include "menus/play/RunPricingData.h"

#include "runs/worlds/WorldDifficultySetting.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class RunPricingDefinition : public engine::Asset, public IRemoteConfigUpdatable {
public:
    // Normal or Hard; any other value throws std::out_of_range naming "setting".
    const CurrencyAmountInt& GetRunCostForDifficulty(WorldDifficultySetting setting) const;
    const std::shared_ptr<RunPricingData>& PricingData() const { return pricingData; }

    void OnRemoteUpdate() override;
    // Takes the record when every price is a known currency and not negative; false and a warning else.
    bool TryReplacePricing(const RunPricingData& record);

    template <class V>
    void Fields(V& v) {
        v("pricingData", pricingData);
        v("pricingDataRemoteDefinition", pricingDataRemoteDefinition);
    }

    std::shared_ptr<RunPricingData> pricingData = std::make_shared<RunPricingData>();
    RemoteConfigValueUpdater pricingDataRemoteDefinition;
};

} // namespace quarnis
