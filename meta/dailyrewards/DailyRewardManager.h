#pragma once
// Daily login rewards: one reward a day from the definition's list. The first day is claimable a while
// after the very first start, each next one from the following local midnight; the index of the next
// day and the time of the last claim live in the app save. There is no wrap after the last day.
// Registered under its own type and as the notifications' daily timer.

#include "meta/dailyrewards/DailyRewardsDefinition.h"

#include "services/notifications/IDailyRewardTimer.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardDefinition.h"

#include "core/services/AServiceManager.h"

#include "base/runtime/TimeSpan.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace quarnis {

class GlobalNotificationHolder;

class DailyRewardManager : public AServiceManager<DailyRewardManager>, public IDailyRewardTimer {
public:
    std::shared_ptr<DailyRewardsDefinition> rewardsDefinition;
    std::shared_ptr<GlobalNotificationHolder> notification;
    engine::Ref<BaseTimerController> dailyTimer;
    float initialTimerDuration = 900;
    base::signals::Signal<> ClaimStateChanged;
    // Set once the popup opened the window in this launch.
    bool DailyRewardsAutoOpened = false;

    const std::vector<std::shared_ptr<IRewardDefinition>>& DailyRewards() const;
    BaseTimerController* DailyTimer() const { return dailyTimer.Get(); }
    // -1 before the rewards started (or without a loaded save).
    int CurrentDailyRewardIndex() const;
    void SetCurrentDailyRewardIndex(int value);
    bool RewardsAvailable() const;
    bool CanClaimReward() const;

    // Claims today's reward silently and hands back its display handles (both none on failure). Chest
    // rewards are shown in claim windows instead, so their handles stay empty.
    bool TryClaimCurrentReward(std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& currencies,
                               std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& items);
    void ResetDailyTimer() { ExpireDailyReward(); }
    void ExpireDailyReward();

    bool IsDailyTimerRunning() override;
    base::runtime::TimeSpan DailyTimerRemaining() override;

    template <class V>
    void Fields(V& v) {
        AServiceManager<DailyRewardManager>::Fields(v);
        v("rewardsDefinition", rewardsDefinition);
        v("notification", notification);
        v("dailyTimer", dailyTimer);
        v("initialTimerDuration", initialTimerDuration);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartRewardsOnFirstLaunch();
    void OnTimerStateChanged(TimerState state);
    void UpdateNotification() const;
    void OpenChestWindows(const std::shared_ptr<IRewardInstance>& reward) const;
    void TrackClaim(const std::shared_ptr<IRewardInstance>& reward, int index) const;

    bool _subscribed = false;
};

} // namespace quarnis
