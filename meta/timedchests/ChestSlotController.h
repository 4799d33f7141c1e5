#pragma once
// One timed chest slot of the play screen. Its id (Prefix + Position) names its record in the save and
// its timer. It registers with the timed chest service once that has loaded, shows its chest closed,
// running (with a falling gem price) or ready, plays the fly-in of a new chest once, and opens the
// chest's confirm window when tapped.

#include "meta/timedchests/TimeChestState.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"
#include "meta/timedchests/TimedChestTimerView.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"
#include "economy/ui/CurrencyDisplay.h"

#include "meta/records/TimedChestReward.h"
#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/windows/WindowDefinition.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis {

class TimedChestsManager;

class ChestSlotController : public ParentViewBehaviour {
public:
    static constexpr const char* EmptyStateID = "Empty";
    static constexpr const char* NotRunningStateID = "NotRunning";
    static constexpr const char* RunningStateID = "Running";
    static constexpr const char* ReadyToClaimStateID = "ReadyToClaim";
    static constexpr const char* InstantClaimStateID = "InstantClaim";
    static constexpr int FLYIN = engine::Animator::StringToHash("Flyin");

    engine::Ref<MultiStatePresetBehaviour> StateSwitcher;
    engine::Ref<engine::SceneObject> Chest;
    engine::Ref<engine::Image> ClosedChest;
    engine::Ref<engine::Image> OpenedChest;
    engine::Ref<engine::RichTextLabel> ChestWholeTime;
    engine::Ref<CurrencyDisplay> RibbonPrice;
    engine::Ref<TimedChestTimerView> timerView;
    engine::Ref<BaseTimerController> chestTimer;
    engine::Ref<engine::Button> OpenExchange;
    std::shared_ptr<WindowDefinition> ConfirmWindowDefinition;
    engine::Ref<engine::Animator> ChestFlyin;
    std::string Prefix;
    int Position = 0;
    // Handed to the confirm window when set; else a new record of the offer id is.
    std::shared_ptr<TimedChestReward> reward;

    base::signals::Signal<> ChestExpired;

    std::string UniqueID() const { return Prefix + std::to_string(Position); }
    // The offer id kept for the slot: the app save's older registry first, then the timed chest state;
    // empty for none.
    std::string SavedOfferID() const;
    // No offer id for the slot in either record.
    bool IsEmpty() const { return SavedOfferID().empty(); }
    bool IsRunning() const;
    // Holds a chest whose timer has not started.
    bool IsClosed() const;
    // Holds a chest whose timer has expired.
    bool IsReadyToClaim() const;
    // A chest was put in since the slot was last shown: it flies in when next shown.
    bool HasNewChest() const { return _hasNewChest; }
    void SetHasNewChest(bool value) { _hasNewChest = value; }
    TimedChestTimerView* TimerView() const { return timerView.Get(); }
    BaseTimerController* ChestTimer() const { return chestTimer.Get(); }
    // The chest offer shown; none while empty or before the slot is first shown.
    const std::shared_ptr<TimedChestOfferDefinition>& OfferDefinition() const { return _offerDefinition; }
    const std::string& CurrentOfferID() const { return _currentOfferID; }
    const std::string& CurrentStateID() const { return _currentStateID; }
    // Of a slot that holds a chest: InstantClaim while another slot runs, else by its own timer.
    TimeChestState DetermineState() const;
    // Shows the chest by its state, read again from the save records; "Empty" without an offer.
    void UpdateDisplay();
    // The ribbon shows the open-now price.
    void SetPrice();
    // Removes the slot timer's timer; false without a timer controller or a timer.
    bool RemoveTimer();
    // The tap: opens the confirm window with this slot and the chest's record; nothing for a slot whose
    // record is gone (then shown empty).
    void OnOpenExchange();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("StateSwitcher", StateSwitcher);
        v("Chest", Chest);
        v("ClosedChest", ClosedChest);
        v("OpenedChest", OpenedChest);
        v("ChestWholeTime", ChestWholeTime);
        v("RibbonPrice", RibbonPrice);
        v("timerView", timerView);
        v("chestTimer", chestTimer);
        v("OpenExchange", OpenExchange);
        v("ConfirmWindowDefinition", ConfirmWindowDefinition);
        v("ChestFlyin", ChestFlyin);
        v("Prefix", Prefix);
        v("Position", Position);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    // The offer id and chest offer from the save records as they are now.
    void ReadOffer();
    void Register(TimedChestsManager* manager);
    void ApplyState(const std::string& stateID);
    void OnTimerState(TimerState state);
    TimerState TimerStateNow() const;

    base::runtime::Delegate<void()> PriceListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ChestSlotController::SetPrice);
    }
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ChestSlotController::OnOpenExchange);
    }
    base::runtime::Delegate<void(TimerState)> TimerStateListener() {
        return base::runtime::Delegate<void(TimerState)>::Bind(this, &ChestSlotController::OnTimerState);
    }

    bool _hasNewChest = false;
    std::string _currentOfferID;
    std::shared_ptr<TimedChestOfferDefinition> _offerDefinition;
    std::string _currentStateID;
    engine::Ref<TimedChestsManager> _manager;
    // The timer whose state changes the slot listens to while shown.
    engine::Ref<BaseTimerController> _listenedTimer;
};

} // namespace quarnis
