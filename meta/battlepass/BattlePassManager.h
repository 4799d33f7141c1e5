#pragma once
// The season battle pass: kills of every run count toward the next tier of the current season, each
// tier has a free and a bought-track reward, a holder of the pass past the last tier fills a bonus bank,
// and tiers can be skipped for a price. The current season is the first listed season that runs now,
// else the universal rotation; a new season id starts fresh progress, keeping the bought seasons and
// the bank. State lives in the "battlepass" save.

#include "meta/battlepass/BattlePassDefinitionData.h"
#include "meta/battlepass/BattlePassSeasonDefinition.h"

#include "services/records/EventBattlePass.h"
#include "services/records/PremiumRewardType.h"

#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "persistence/conditions/ConditionServices.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class BattlePassSO;
class BattlePassTierDefinition;
class Enemy;
class IBattlePassSeasonDefinition;
class IGameLevelManager;
class UniversalBattlePassSeasonDefinition;

class BattlePassManager : public ALoadableServiceManagerAs<BattlePassManager, IBattlePassService> {
public:
    static constexpr const char* WarningsContext = "[BattlePassManager] ";
    // Without a season the bank's share per bonus tier reads as this.
    static constexpr int DefaultBonusBankAmount = 50;

    std::shared_ptr<UniversalBattlePassSeasonDefinition> universalSeasonDefinition;
    std::vector<BattlePassSeasonDefinition> seasonDefinitions;
    RemoteConfigValueUpdater remoteSeasonDefinitions;
    RemoteConfigValueUpdater remoteDefinitionData;
    BattlePassDefinitionData definitionData;
    std::shared_ptr<TimerListener> seasonTimerListener = std::make_shared<TimerListener>();

    base::signals::Signal<> SeasonStateChanged;
    base::signals::Signal<const IBattlePassSeasonDefinition*> SeasonPurchased;
    base::signals::Signal<int> CurrentTierChanged;
    // Dispatched by the battle pass window after a claim.
    base::signals::Signal<PremiumRewardType, int> RewardClaimed;

    bool SeasonAvailable() const { return _currentSeasonDefinition != nullptr; }
    bool HasCurrentSeasonDefinition() override { return SeasonAvailable(); }
    bool PassUnlocked() override;
    const IBattlePassSeasonDefinition* CurrentSeason() const { return _currentSeasonDefinition; }

    // 0 before the save is loaded; the setter dispatches CurrentTierChanged.
    int CurrentTier() const;
    void SetCurrentTier(int tier);
    // 0 without a season.
    int MaxTier() const;
    // Tiers past the last one; the setter sets the tier to value + MaxTier.
    int CurrentBonusBankTier() const { return CurrentTier() - MaxTier(); }
    void SetCurrentBonusBankTier(int value) { SetCurrentTier(value + MaxTier()); }
    int BonusBankTierCount() const;
    int BonusBankBuffer() const;
    bool HasAnyRewardInBonusBank() const { return BonusBankBuffer() > 0; }
    int BonusBankTotalMatAmount() const;
    // Credited kills plus those of the current room not yet credited.
    int CurrentKilledEnemies() const;
    // The bank's requirement for a holder at or past the last tier, else the next tier's (0 when there
    // is no next tier or no season).
    int CurrentTargetKilledEnemies();
    int CurrentTargetBonusBankKilledEnemies() const;
    int CurrentSeasonIndex() const;
    // Empty without a season.
    std::string CurrentSeasonID() const;
    bool HasSeenLatestSeason() const;
    void SetHasSeenLatestSeason(bool seen);
    const CurrencyAmountInt& SkipTierPrice() const { return definitionData.skipTierPrice; }
    // Null before the save is loaded.
    const std::vector<std::string>* PurchasedSeasons() const;

    const BattlePassTierDefinition* GetTierDefinition(int tier) const;
    static std::shared_ptr<IRewardDefinition> GetTierReward(const BattlePassTierDefinition& tier,
                                                            PremiumRewardType type);
    // A type other than Free and Pass is std::out_of_range naming "type". A tier of 0 or less reads as
    // unclaimed and is not written.
    bool GetTierRewardClaimed(int tier, PremiumRewardType type) const;
    void SetTierRewardClaimed(int tier, PremiumRewardType type, bool claimed);
    // Some reached tier has a reward to claim on a track the player holds, or the bank holds something.
    bool HasAnyUnclaimedRewards();

    // One tier forward within the same limits as kills; the caller charges the price.
    void SkipTier();
    // Pays the bank out through the claimer and shows it; false, the bank kept, when it cannot.
    bool TryClaimBonusBank();
    // Marks the current season bought and dispatches SeasonPurchased; false without a season.
    bool TryPurchaseCurrentSeason();
    void ResetProgress();
    void ClearPurchases();
    // A free price is reported as 0 Diamond.
    void TrackBattlePassInfo(const std::shared_ptr<IRewardInstance>& reward, int tier, PremiumRewardType type,
                             EventBattlePass::EventType eventType, const CurrencyAmountInt& price) const;

    // Resolves the season again on the timer service's clock.
    void TryResolveCurrentSeason();
    // The credit at the end of a room: the room's kills are saved and at most one tier is gained.
    void SaveKilledEnemies();
    void OnEnemyDied(Enemy* enemy);

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManagerAs<BattlePassManager, IBattlePassService>::Fields(v);
        v("universalSeasonDefinition", universalSeasonDefinition);
        v("seasonDefinitions", seasonDefinitions);
        v("remoteSeasonDefinitions", remoteSeasonDefinitions);
        v("remoteDefinitionData", remoteDefinitionData);
        v("definitionData", definitionData);
        v("seasonTimerListener", seasonTimerListener);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    static BattlePassSO* Save();
    void MigrateAppData();
    void OnRunService(IGameLevelManager* levels);
    void UpdateSeasonDefinitionsFunc(const std::vector<BattlePassSeasonDefinition>& value,
                                     RemoteUpdateResolveResult result);
    void UpdateDataFunc(const BattlePassDefinitionData& value, RemoteUpdateResolveResult result);
    void OnSeasonTimerChanged(TimerState state);
    void RestartTimer(double seconds);
    void NextBonusBankTier();
    bool CanGainBonusTier();
    std::shared_ptr<IRewardInstance> GetCurrentBonusBankReward() const;

    const IBattlePassSeasonDefinition* _currentSeasonDefinition = nullptr;
    int _currentKilledEnemiesTmp = 0;
    IGameLevelManager* _levels = nullptr;
    bool _listeningToLevels = false;
};

} // namespace quarnis
