#pragma once
// The floating spirit: a bonus on the play view, shown once its claim countdown is over, whose window
// offers the spirit's reward for a rewarded video. A refresh time of 0 switches it off.

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/startup/ALoadableServiceManager.h"
#include "view/windows/WindowDetail.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace quarnis {

class FloatingSpiritObjectController;

class FloatingSpiritManager : public ALoadableServiceManager<FloatingSpiritManager> {
public:
    std::shared_ptr<IRewardDefinition> _reward;
    RemoteConfigValueUpdater RemoteReward;
    int _refreshTime = 0;
    RemoteConfigValueUpdater RemoteRefreshTime;
    engine::Ref<BaseTimerController> claimCountdownTimer;

    bool CanDisplay() const;
    bool SpiritShowEnabled() const { return _refreshTime != 0; }
    const std::shared_ptr<IRewardDefinition>& Reward() const { return _reward; }
    FloatingSpiritObjectController* SpiritObject() const { return _spiritObject.Get(); }
    // The reward the open window offers; none while no offer is open.
    const std::shared_ptr<IRewardInstance>& OfferedReward() const { return _rewardInstance; }

    // The first spirit object is kept; every call listens to the play view's focus.
    void Initialize(FloatingSpiritObjectController* controller);
    // Applies a remote refresh time: only an integer text replaces the current one.
    bool TryApplyRefreshTime(const std::string& text);
    // Shows the spirit when it may be shown, else hides it (now, not after the delay).
    void UpdateState();

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<FloatingSpiritManager>::Fields(v);
        v("_reward", _reward);
        v("RemoteReward", RemoteReward);
        v("_refreshTime", _refreshTime);
        v("RemoteRefreshTime", RemoteRefreshTime);
        v("claimCountdownTimer", claimCountdownTimer);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    void ScheduleUpdate();
    engine::Routine UpdateLater();
    void OnTimerStateChanged(TimerState state);
    void OnTapped();
    void Hide();
    void OnWindowClosed(const WindowDetail::ReturnDataPtr& result);
    void ApplyRemoteValues();

    engine::Ref<FloatingSpiritObjectController> _spiritObject;
    std::shared_ptr<IRewardInstance> _rewardInstance;
    bool _windowOpen = false;
    bool _timerSubscribed = false;
};

} // namespace quarnis
