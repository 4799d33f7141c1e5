/*
 * Holds the saved battle pass progress and marks it for writing when it changes. Every mutator
 * except WriteDefaults ends in Changed once it has altered something, so a new setter must do the
 * same or its value may not be saved. Tiers count from 1 while the claim list counts from 0, and
 * the two tier accessors do the conversion.
 */
#include "meta/battlepass/BattlePassSO.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quarnis {
namespace {

// The save data registry makes its "battlepass" storage of this type once this file is linked.
const bool s_registered = [] {
    // The constant exists only so that its initialiser runs this registration during static
    // initialisation.
    SaveData::RegisterSaveObject<BattlePassSO>(SaveData::Slot::BattlePass);
    return true;
}();

} // namespace

// Resets the purchases and the bonus bank too, which ClearCurrentData keeps, and starts at tier 0
// rather than 1.
void BattlePassSO::WriteDefaults() {
    _currentSeasonId.clear();
    _currentTier = 0;
    _hasSeenLatestSeason = false;
    _currentKilledEnemies = 0;
    _tierStates.clear();
    _purchasedSeasons.clear();
    _bonusBankBuffer = 0;
}

void BattlePassSO::Changed() { SetDirty(DirtyFlag::OnEndOfFrame); }

void BattlePassSO::SetCurrentSeasonId(const std::string& value) {
    _currentSeasonId = value;
    Changed();
}

void BattlePassSO::SetCurrentTier(int value) {
    _currentTier = value;
    Changed();
}

void BattlePassSO::SetHasSeenLatestSeason(bool value) {
    _hasSeenLatestSeason = value;
    Changed();
}

void BattlePassSO::SetCurrentKilledEnemies(int value) {
    _currentKilledEnemies = value;
    Changed();
}

void BattlePassSO::SetBonusBankBuffer(int value) {
    _bonusBankBuffer = value;
    Changed();
}

BattlePassTierData BattlePassSO::GetDataForTier(int tier) const {
    // Testing for 0 or less first keeps a negative tier from turning into a huge unsigned index.
    if (tier <= 0 || static_cast<std::size_t>(tier) > _tierStates.size()) return {};
    return _tierStates[static_cast<std::size_t>(tier) - 1];
}

void BattlePassSO::SetDataForTier(int tier, const BattlePassTierData& data) {
    if (tier <= 0) return;
    // The list only grows here: with 2 entries, writing tier 5 makes 5, and tiers 3 and 4 get
    // default data.
    if (_tierStates.size() < static_cast<std::size_t>(tier)) _tierStates.resize(static_cast<std::size_t>(tier));
    _tierStates[static_cast<std::size_t>(tier) - 1] = data;
    Changed();
}

void BattlePassSO::SetSeasonPurchased(const std::string& seasonId) {
    // A repeated id returns early and does not mark the save dirty.
    if (std::find(_purchasedSeasons.begin(), _purchasedSeasons.end(), seasonId) != _purchasedSeasons.end()) return;
    _purchasedSeasons.push_back(seasonId);
    Changed();
}

void BattlePassSO::ClearCurrentData() {
    _tierStates.clear();
    _currentTier = 1;
    _currentKilledEnemies = 0;
    _hasSeenLatestSeason = false;
    Changed();
}

void BattlePassSO::ClearPurchases() {
    _purchasedSeasons.clear();
    Changed();
}

void BattlePassSO::SetAllPurchasesSeasons(std::vector<std::string> seasons) {
    _purchasedSeasons = std::move(seasons);
    Changed();
}

void BattlePassSO::SetAllTierData(std::vector<BattlePassTierData> tiers) {
    _tierStates = std::move(tiers);
    Changed();
}

} // namespace quarnis
