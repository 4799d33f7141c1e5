#pragma once
// Offline earnings: while the player character's offlineEarnings stat is above 0, gold accrues every
// whole minute since the last claim, with upgrade materials shared out at random beside it, up to the
// earning cap. After a claim (or the first switch-on) a countdown must run out before the next claim.
// A rewarded video in the window pays a separate prize. The state lives in the "timereward" save.

#include "meta/offline/OfflineEarningsRandomSetup.h"

#include "economy/timers/BaseTimerController.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/startup/ALoadableServiceManager.h"
#include "view/windows/WindowDefinition.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace quarnis {

class CurrencyDefinitionInt;
class GlobalNotificationHolder;
class TalentDefinition;
class TimeRewardSO;

class OfflineEarningsManager : public ALoadableServiceManager<OfflineEarningsManager> {
public:
    static constexpr const char* PrizeWarningsContext = "[OfflineEarningsManager] ";

    std::shared_ptr<WindowDefinition> InfoWindowDefinition;
    std::shared_ptr<GlobalNotificationHolder> notification;
    std::shared_ptr<TalentDefinition> offlineEarningsTalent;
    std::shared_ptr<CurrencyDefinitionInt> goldCurrency;
    std::vector<std::shared_ptr<CurrencyDefinitionInt>> materialCurrencies;
    engine::Ref<BaseTimerController> claimCountdownTimer;
    float countdownSeconds = 3600;
    float maxEarningTimeSeconds = 259200;
    float maxRandomMaterialDifferencePercentage = 30;
    OfflineEarningsRandomSetup randomSetup;
    base::signals::Signal<> RewardChanged;
    std::shared_ptr<IRewardDefinition> _prizeReward;
    RemoteConfigValueUpdater RemotePrizeReward;
    bool PopupTriedOpenThisSession = false;

    bool EarningsEnabled() const;
    int EarningsPerMinute() const;
    bool CanClaim() const;
    // Seconds since the start, clamped to 0 .. the earning cap.
    float TotalPlayTime() const;
    // The saved reward; none before the save is loaded.
    std::shared_ptr<MultiRewardInstance> CurrentReward() const;
    const std::shared_ptr<IRewardDefinition>& PrizeReward() const { return _prizeReward; }
    BaseTimerController* ClaimCountdownTimer() const { return claimCountdownTimer.Get(); }

    // Brings the accrued reward up to date; saves and signals only when due gold grew.
    void TryRecalculateReward();
    // Accrual restarts now with an empty reward, and the countdown runs.
    void RewardClaimed();
    void TrackClaim(const std::shared_ptr<IRewardInstance>& reward, bool adWatchClaim) const;
    void DisplayPrize() const;
    void UpdateNotification() const;
    void TryEnableEarningsFirstTime();

    // The window's claim: the whole accrued reward, when the claimer takes it silently; then the claim
    // window shows it, accrual restarts and the claim is tracked. A refusal changes nothing.
    bool ClaimCurrentReward();
    // The prize after a watched video: a fresh roll, shown flattened; the accrued reward is untouched.
    bool ClaimPrize();

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<OfflineEarningsManager>::Fields(v);
        v("InfoWindowDefinition", InfoWindowDefinition);
        v("notification", notification);
        v("offlineEarningsTalent", offlineEarningsTalent);
        v("goldCurrency", goldCurrency);
        v("materialCurrencies", materialCurrencies);
        v("claimCountdownTimer", claimCountdownTimer);
        v("countdownSeconds", countdownSeconds);
        v("maxEarningTimeSeconds", maxEarningTimeSeconds);
        v("maxRandomMaterialDifferencePercentage", maxRandomMaterialDifferencePercentage);
        v("randomSetup", randomSetup);
        v("_prizeReward", _prizeReward);
        v("RemotePrizeReward", RemotePrizeReward);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    static TimeRewardSO* Save();
    float StatValue() const;
    void OnStatChanged();
    void OnTimerStateChanged(TimerState state);
    void OnTalentsLoaded() { TryEnableEarningsFirstTime(); }
    void StartAccrualNow();
    bool OpenClaimWindow(const std::shared_ptr<IRewardInstance>& shown) const;

    bool _subscribed = false;
};

} // namespace quarnis
