#pragma once
// The save object of the "battlepass" storage: the season the progress belongs to, the tier reached,
// the kills credited toward the next tier, the tiers' claim flags, the bought seasons and the unclaimed
// bonus bank. Every write is written at the end of the frame.

#include "meta/records/BattlePassTierData.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <string>
#include <vector>

namespace quarnis {

class BattlePassSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override;

    const std::string& CurrentSeasonId() const { return _currentSeasonId; }
    void SetCurrentSeasonId(const std::string& value);
    int CurrentTier() const { return _currentTier; }
    void SetCurrentTier(int value);
    bool HasSeenLatestSeason() const { return _hasSeenLatestSeason; }
    void SetHasSeenLatestSeason(bool value);
    int CurrentKilledEnemies() const { return _currentKilledEnemies; }
    void SetCurrentKilledEnemies(int value);
    int BonusBankBuffer() const { return _bonusBankBuffer; }
    void SetBonusBankBuffer(int value);

    // The ids of the bought seasons; a new season keeps them.
    const std::vector<std::string>& PurchasedSeasons() const { return _purchasedSeasons; }
    const std::vector<BattlePassTierData>& TierStates() const { return _tierStates; }
    // Tier t is entry t - 1; a tier of 0 or less, or beyond the list, reads as nothing claimed.
    BattlePassTierData GetDataForTier(int tier) const;
    // Ignores a tier of 0 or less; grows the list with unclaimed entries up to the tier.
    void SetDataForTier(int tier, const BattlePassTierData& data);
    // Adds the id once.
    void SetSeasonPurchased(const std::string& seasonId);
    // A new season: no claims, tier 1, no kills, not seen. The bought seasons and the bank stay.
    void ClearCurrentData();
    void ClearPurchases();
    void SetAllPurchasesSeasons(std::vector<std::string> seasons);
    void SetAllTierData(std::vector<BattlePassTierData> tiers);

    template <class V>
    void JsonMembers(V& v) {
        v("_currentSeasonId", _currentSeasonId);
        v("_currentTier", _currentTier);
        v("_hasSeenLatestSeason", _hasSeenLatestSeason);
        v("_currentKilledEnemies", _currentKilledEnemies);
        v("_tierStates", _tierStates);
        v("_purchasedSeasons", _purchasedSeasons);
        v("_bonusBankBuffer", _bonusBankBuffer);
    }

private:
    void Changed();

    std::string _currentSeasonId;
    int _currentTier = 0;
    bool _hasSeenLatestSeason = false;
    int _currentKilledEnemies = 0;
    std::vector<BattlePassTierData> _tierStates;
    std::vector<std::string> _purchasedSeasons;
    int _bonusBankBuffer = 0;
};

} // namespace quarnis
