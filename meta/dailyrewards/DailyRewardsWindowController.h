#pragma once
// The daily rewards window: one display per day, the days before the current one claimed, the current
// one claimable while the service allows it. A claim flies its gains in when the day's animation says
// so and refreshes the days when that animation ends.

#include "view/game/WindowControllerExtended.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace quarnis {

class AToggleableBehaviour;
class DailyRewardManager;
class DailyRewardsDayDisplay;

class DailyRewardsWindowController : public WindowControllerExtended {
public:
    std::vector<engine::Ref<DailyRewardsDayDisplay>> dayDisplays;
    engine::Ref<AToggleableBehaviour> claimableToggle;

    void Refresh();

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("dayDisplays", dayDisplays);
        v("claimableToggle", claimableToggle);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    static DailyRewardManager* Rewards();
    void ListenToClaimState(bool listen);
    void OnClaimClicked();
    void FlyIn();
    void StopWaitingForTheFlyIn();

    // The day whose animation is to fly the last claim's gains in, with those gains.
    engine::Ref<DailyRewardsDayDisplay> _flyingDay;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> _currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> _items;
    // The day whose animation end refreshes the days.
    engine::Ref<DailyRewardsDayDisplay> _endingDay;
};

} // namespace quarnis
