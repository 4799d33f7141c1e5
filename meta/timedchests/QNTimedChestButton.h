#pragma once
// The exchange button of a timed chest's confirm window, bound to one chest slot. By the slot timer it
// offers to start the unlock, to open the chest at once for the gems the remaining time costs, to take
// hours off by video, or to open a ready chest for free. Opening claims the tier's reward first; only a
// granted claim empties the slot, and only then is an open-now price spent.

#include "meta/shop/QNConfirmExchangeChestButton.h"
#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"
#include "meta/timedchests/TimedChestTimerView.h"

#include "economy/timers/TimerState.h"
#include "economy/ui/CurrencyDisplay.h"

#include "services/ads/VideoButton.h"

#include "view/windows/WindowDefinition.h"

#include "persistence/localisation/UniversalParamProvider.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis {

class QNTimedChestButton : public QNConfirmExchangeChestButton {
public:
    static constexpr const char* VideoLocationPrefix = "TimedChest_";

    engine::Ref<engine::Button> StartOpening;
    engine::Ref<quarnis::VideoButton> VideoButton;
    engine::Ref<engine::Button> Claim;
    engine::Ref<engine::Button> ExchangeButton;
    engine::Ref<TimedChestTimerView> timerView;
    engine::Ref<engine::SceneObject> DoneTime;
    engine::Ref<CurrencyDisplay> ExchangePrice;
    engine::Ref<engine::SceneObject> TimedChestGo;
    engine::Ref<engine::SceneObject> AlreadyOpening;
    engine::Ref<UniversalParamProvider> HourBoostParam;
    engine::Ref<engine::RichTextLabel> RemainingVideoAds;
    engine::Ref<engine::Button> InfoButton;
    std::shared_ptr<WindowDefinition> InfoWindowDefinition;

    // Binds the button to the slot whose chest offer was just set.
    void InitializeState(ChestSlotController* chestController);
    ChestSlotController* Controller() const { return _controller.Get(); }
    void UpdateDisplay(TimerState state);
    void TimerStateChanged(TimerState state) { UpdateDisplay(state); }

    void StartOpeningChest();
    void VideoWatched();
    // Claims the tier's reward of the chest and empties the slot; false, keeping the chest, when the
    // claim is refused.
    bool ClaimFree();
    void Exchange() { OnClick(); }
    void ShowInfo();
    // The open-now price of the bound slot.
    void SetCurrentPrice();
    // At least one chest speed-up video is left.
    bool ShowVideoButton() const;

    void ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) override;
    // Sets the current tier first, then refreshes, then recomputes the price.
    void UpdateOffer() override;
    // Claims first; the open-now price is spent only after a granted claim, and the slot timer is then
    // expired at once.
    bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) override;
    bool ShouldClaimAgain() const override { return false; }
    quarnis::PurchaseType PurchaseType() const override { return quarnis::PurchaseType::TimeChest; }
    // The claim window closed: the confirm window closes too.
    void ClaimWindowCallback(const WindowDetail::ReturnDataPtr& returnData) override;

    template <class V>
    void Fields(V& v) {
        QNConfirmExchangeChestButton::Fields(v);
        v("StartOpening", StartOpening);
        v("VideoButton", VideoButton);
        v("Claim", Claim);
        v("ExchangeButton", ExchangeButton);
        v("timerView", timerView);
        v("DoneTime", DoneTime);
        v("ExchangePrice", ExchangePrice);
        v("TimedChestGo", TimedChestGo);
        v("AlreadyOpening", AlreadyOpening);
        v("HourBoostParam", HourBoostParam);
        v("RemainingVideoAds", RemainingVideoAds);
        v("InfoButton", InfoButton);
        v("InfoWindowDefinition", InfoWindowDefinition);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TimedChestOfferDefinition* TimedOffer() const;
    std::shared_ptr<TimedChestOfferDefinition> SlotOffer() const;
    void ShowPrice();
    void SetHourBoost();
    void Unbind();
    // Shows or hides the control's object; never this button's own object.
    void SetShown(engine::Component* control, bool shown);
    void SetShown(engine::SceneObject* object, bool shown);

    base::runtime::Delegate<void()> Click(void (QNTimedChestButton::*handler)()) {
        return base::runtime::Delegate<void()>::Bind(this, handler);
    }
    base::signals::Signal<>::Callback WatchedListener() {
        return base::signals::Signal<>::Callback::Bind(this, &QNTimedChestButton::VideoWatched);
    }
    base::runtime::Delegate<void(TimerState)> TimerListener() {
        return base::runtime::Delegate<void(TimerState)>::Bind(this, &QNTimedChestButton::TimerStateChanged);
    }
    base::runtime::Delegate<void()> PriceListener() {
        return base::runtime::Delegate<void()>::Bind(this, &QNTimedChestButton::SetCurrentPrice);
    }
    void ExchangeClicked() { Exchange(); }
    void ClaimClicked() { ClaimFree(); }

    engine::Ref<ChestSlotController> _controller;
    engine::Ref<BaseTimerController> _listenedTimer;
    engine::Ref<TimedChestTimerView> _listenedView;
};

} // namespace quarnis
