#pragma once
// The season that runs when no listed season does: an endless rotation of equally long seasons counted
// from a start date, all with one layout. Its id, index and dates are those of the rotation that holds
// the moment of the last UpdateState; every other value is the layout's. Remote configuration can
// replace the layout, rotation included.

#include "meta/battlepass/IBattlePassSeasonDefinition.h"
#include "meta/battlepass/UniversalRemoteBattlePassSeasonDefinition.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

#include "base/runtime/DateTime.h"

#include <string>
#include <vector>

namespace quarnis {

class UniversalBattlePassSeasonDefinition : public EnhancedAsset,
                                            public IBattlePassSeasonDefinition,
                                            public IRemoteConfigUpdatable {
public:
    static constexpr const char* SeasonIdFormat = "UniversalSeason";

    UniversalRemoteBattlePassSeasonDefinition definition;
    RemoteConfigValueUpdater remoteDefinition;

    int MaxTier() const override { return definition.MaxTier(); }
    int SeasonIndex() const override { return _seasonIndex; }
    int BonusBankRequiredKilledEnemies() const override { return definition.BonusBankRequiredKilledEnemies(); }
    int BonusBankTiers() const override { return definition.BonusBankTiers(); }
    int BonusBankRewardMaterialAmount() const override { return definition.BonusBankRewardMaterialAmount(); }
    std::string SeasonId() const override { return _seasonId; }
    base::runtime::DateTime ExpirationDate() const override { return _expirationDate; }
    base::runtime::DateTime StartDate() const override { return _startDate; }
    const std::vector<RangeWeightedCurrency>& BonusBankCurrencies() const override {
        return definition.BonusBankCurrencies();
    }
    const BattlePassTierDefinition* GetTierDefinition(int tier) const override {
        return definition.GetTierDefinition(tier);
    }

    // The rotation k that holds now (negative before the start): index k + offset, id
    // "UniversalSeason{index}", from start + k·d to start + (k + 1)·d. A duration of 0 or less, or a
    // rotation whose dates leave the calendar, is an error naming the asset: false, nothing changed.
    bool UpdateState(base::runtime::DateTime now);
    // A readable remote layout replaces the designer one; anything else keeps it.
    void OnRemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("definition", definition);
        v("remoteDefinition", remoteDefinition);
    }

private:
    std::string _seasonId;
    int _seasonIndex = 0;
    base::runtime::DateTime _startDate = base::runtime::DateTime::MinValue;
    base::runtime::DateTime _expirationDate = base::runtime::DateTime::MinValue;
};

} // namespace quarnis
