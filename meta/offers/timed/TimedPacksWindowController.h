#pragma once
// The timed packs' window: a daily tab and a limited-time tab, each showing its current pack's offers
// one per pooled item display, grown in one after another. It opens on the daily tab; a pack change
// refreshes the window only while that pack's tab is shown.

#include "meta/offers/timed/CurrentTimedPacksTab.h"
#include "meta/offers/timed/TimedOfferPack.h"
#include "meta/offers/timed/TimedPackItemDisplayController.h"

#include "view/game/WindowControllerExtended.h"
#include "view/states/StatePresetBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <vector>

namespace quarnis {

class TimedPacksManager;

class TimedPacksWindowController : public WindowControllerExtended {
public:
    engine::Ref<engine::ScrollRect> scroller;
    std::vector<engine::Ref<TimedPackItemDisplayController>> itemDisplayPool;
    engine::Ref<engine::Button> dailyPacksButton;
    engine::Ref<engine::Button> limitedTimePacksButton;
    engine::Ref<StatePresetBehaviour> dailyPacksStatePreset;
    engine::Ref<StatePresetBehaviour> limitedTimePacksStatePreset;
    float tweenInTime = 0.2f;
    float tweenInItemDelay = 0.05f;
    platform::tween::Ease tweenInEase = platform::tween::Ease::InQuad;

    CurrentTimedPacksTab CurrentTab() const { return _currentTab; }
    void ShowTab(CurrentTimedPacksTab tab);
    // The item displays that show an offer, in pool order.
    std::vector<TimedPackItemDisplayController*> ShownDisplays() const;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("scroller", scroller);
        v("itemDisplayPool", itemDisplayPool);
        v("dailyPacksButton", dailyPacksButton);
        v("limitedTimePacksButton", limitedTimePacksButton);
        v("dailyPacksStatePreset", dailyPacksStatePreset);
        v("limitedTimePacksStatePreset", limitedTimePacksStatePreset);
        v("tweenInTime", tweenInTime);
        v("tweenInItemDelay", tweenInItemDelay);
        v("tweenInEase", tweenInEase);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    static TimedPacksManager* Packs();
    void ShowDailyTab() { ShowTab(CurrentTimedPacksTab::DailyPacks); }
    void ShowLimitedTab() { ShowTab(CurrentTimedPacksTab::LimitedTimePacks); }
    void OnDailyChanged();
    void OnLimitedChanged();
    void Listen(bool listen);
    void DisplayOffers(const std::shared_ptr<TimedOfferPack>& pack);
    void BuildShowSequence();

    CurrentTimedPacksTab _currentTab = CurrentTimedPacksTab::DailyPacks;
    platform::tween::Sequence _showAnimTween;
    engine::RoutineHandle _pendingShow;
};

} // namespace quarnis
