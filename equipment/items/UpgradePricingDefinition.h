#pragma once
// The level price table of an item type. Remote configuration can replace the rows: the specific
// binding is asked first, then the default one. A remote table without rows, or with a negative price,
// is refused with a warning and the designer's rows stay, so every look-up finds a row and no level-up
// pays the player.

#include "equipment/items/UpgradePricingItem.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

class UpgradePricingDefinition : public engine::Asset, public IRemoteConfigUpdatable {
public:
    // In ascending level order; never empty.
    std::vector<UpgradePricingItem> pricing;
    RemoteConfigValueUpdater defaultRemotePricingDefinition;
    RemoteConfigValueUpdater specificRemotePricingDefinition;

    // The last row for `level`; without one, the last row of the table (0 and 0 for an empty table).
    void GetPricingForLevel(int level, int& materialPrice, int& goldPrice) const;
    // The material of the rows in list order up to the first row above `level`.
    int GetSumMaterials(int level) const;

    void OnRemoteUpdate() override;
    // Takes the rows when they are a table it accepts; false (and a warning naming the source) otherwise.
    bool TryReplacePricing(const std::vector<UpgradePricingItem>& rows, const char* source);

    template <class V>
    void Fields(V& v) {
        v("pricing", pricing);
        v("defaultRemotePricingDefinition", defaultRemotePricingDefinition);
        v("specificRemotePricingDefinition", specificRemotePricingDefinition);
    }

private:
    void AskDefaultBinding();
};

} // namespace quarnis
