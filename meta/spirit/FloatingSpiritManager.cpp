/*
 * Offers a tappable spirit whose reward is paid after its window closes with a positive result. A
 * tap rolls the reward and opens the window, and the close callback claims that roll and starts
 * the countdown that keeps the spirit away. _rewardInstance carries the roll between the two, and
 * _windowOpen blocks taps in the meantime. Timer changes and focus on the play view both lead to a
 * delayed UpdateState, which decides visibility from the current state.
 */
#include "meta/spirit/FloatingSpiritManager.h"

#include "meta/spirit/FloatingSpiritObjectController.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "services/records/EventRewardCollected.h"

#include "economy/timers/TimerFollower.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/startup/Game.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

#include <charconv>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(FloatingSpiritManager, "Quarnis.FloatingSpiritManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

using Focus = base::signals::Signal<>;

} // namespace

// A missing timer counts as not running, while a refresh time of zero keeps the spirit hidden in
// any case.
bool FloatingSpiritManager::CanDisplay() const {
    const BaseTimerController* timer = claimCountdownTimer.Get();
    return (timer == nullptr || !timer->IsRunning()) && _refreshTime != 0;
}

void FloatingSpiritManager::Initialize(FloatingSpiritObjectController* controller) {
    // The first controller is kept while it exists and others are ignored; once it is gone, a new
    // one can take its place.
    if (controller != nullptr && _spiritObject.Get() == nullptr) {
        _spiritObject = controller;
        controller->SignalOnClicked.AddListener(Focus::Callback::Bind(this, &FloatingSpiritManager::OnTapped));
        controller->SignalOnExitScreen.AddListener(Focus::Callback::Bind(this, &FloatingSpiritManager::Hide));
        Hide();
    }
    if (WindowExtensions* hub = Service<WindowExtensions>())
        hub->PlayViewFocused.AddListener(Focus::Callback::Bind(this, &FloatingSpiritManager::ScheduleUpdate));
}

// The whole text has to be a number that fits an int: "300" sets 300, while "300s", " 300" and an
// empty text return false and leave the earlier time in force.
bool FloatingSpiritManager::TryApplyRefreshTime(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return false;
    _refreshTime = value;
    return true;
}

// Calls are not merged: two events close together give two updates, each judging the state as it
// is when its own wait ends.
void FloatingSpiritManager::ScheduleUpdate() { StartRoutine(UpdateLater()); }

engine::Routine FloatingSpiritManager::UpdateLater() {
    co_await engine::Seconds{0.5f};
    UpdateState();
}

void FloatingSpiritManager::UpdateState() {
    FloatingSpiritObjectController* spirit = _spiritObject.Get();
    if (spirit == nullptr) return;
    if (CanDisplay()) {
        if (!spirit->GetSceneObject()->ActiveSelf()) spirit->GetSceneObject()->SetActive(true);
    } else {
        Hide();
    }
}

void FloatingSpiritManager::Hide() {
    if (FloatingSpiritObjectController* spirit = _spiritObject.Get()) spirit->GetSceneObject()->SetActive(false);
}

// The state serves only as a filter here; UpdateState asks the timer itself later.
void FloatingSpiritManager::OnTimerStateChanged(TimerState state) {
    if (state != TimerState::Undefined) ScheduleUpdate();
}

void FloatingSpiritManager::OnTapped() {
    // While the window is open it shows the rolled reward; a new roll would pay something it never showed.
    if (_windowOpen) return;
    if (!_reward) return;
    // The roll comes before the window opens because the window is given this very instance, and
    // the close callback pays the same one.
    _rewardInstance = _reward->CreateReward(false);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows != nullptr && provider && provider->FloatingSpirit()) {
        // Set before the call, so that a close reported while the window is still being opened is
        // not overwritten afterwards.
        _windowOpen = true;
        const WindowDetail::Ptr opened =
            windows->OpenWindowOnRoot(provider->FloatingSpirit(), ObjectValue::Of(_rewardInstance),
                                      WindowDetail::ClosedCallback::Bind(this, &FloatingSpiritManager::OnWindowClosed));
        // Without a window no close can be counted on to clear the flag, and every later tap would
        // be ignored.
        if (!opened) _windowOpen = false;
    }
    Hide();
}

void FloatingSpiritManager::OnWindowClosed(const WindowDetail::ReturnDataPtr& result) {
    _windowOpen = false;
    bool watched = false;
    // A missing result, one of another type and a plain false all end here: nothing is paid and
    // the countdown does not start.
    if (!result || !result->TryCastResult(watched) || !watched) return;
    if (!_rewardInstance && _reward) _rewardInstance = _reward->CreateReward(false);
    const std::shared_ptr<IRewardInstance> reward = _rewardInstance;
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // A reward that cannot be claimed in full is not attempted. Any failure here returns before
    // the claim window, the event and the countdown, so those follow a successful claim only.
    if (!reward || claimer == nullptr || !claimer->CanBeFullyClaimed(reward) ||
        !claimer->TryClaimSilently(reward, false))
        return;
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows != nullptr && provider && provider->ClaimWindow())
        windows->OpenWindowOnRoot(provider->ClaimWindow(), ObjectValue::Of(reward));
    const GameModeManager* worlds = Service<GameModeManager>();
    EventRewardCollected event(RewardType::FloatingSpirit, reward, "FloatingSpirit",
                               worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal, false,
                               false);
    if (EventAggregator* events = Game::EventAggregator()) events->Trigger(event);
    _rewardInstance = nullptr;
    // Once the timer runs, CanDisplay is false, so updates keep the spirit hidden until the
    // countdown is over.
    if (BaseTimerController* timer = claimCountdownTimer.Get()) timer->StartTimer(static_cast<float>(_refreshTime));
}

// The two values are applied independently, and one that fails to resolve leaves the current value
// in place. The callbacks hold a Ref and test it, since an answer may come after the manager is
// gone.
void FloatingSpiritManager::ApplyRemoteValues() {
    RemoteReward.UpdateValue<std::shared_ptr<IRewardDefinition>>(
        [self = engine::Ref<FloatingSpiritManager>(this)](const std::shared_ptr<IRewardDefinition>& reward,
                                                          RemoteUpdateResolveResult result) {
            FloatingSpiritManager* owner = self.Get();
            if (owner != nullptr && result == RemoteUpdateResolveResult::Success && reward) owner->_reward = reward;
        },
        TypeAllowList::Of<IRewardDefinition>(), true);
    // The time arrives as text and goes through TryApplyRefreshTime, so a malformed value changes
    // nothing.
    RemoteRefreshTime.UpdateValue<std::string>(
        [self = engine::Ref<FloatingSpiritManager>(this)](const std::string& text, RemoteUpdateResolveResult result) {
            FloatingSpiritManager* owner = self.Get();
            if (owner != nullptr && result == RemoteUpdateResolveResult::Success) owner->TryApplyRefreshTime(text);
        },
        {}, true);
}

// The routine finishes without waiting for the remote fetch, so loading is not held up and the
// remote values may arrive after it.
engine::Routine FloatingSpiritManager::ServiceLoadingRoutine() {
    if (BaseTimerController* timer = claimCountdownTimer.Get()) {
        timer->SignalOnTimerStateChange().AddListener(
            TimerFollower::StateSignal::Callback::Bind(this, &FloatingSpiritManager::OnTimerStateChanged));
        // Remembered so that OnDestroy removes the timer listener only if this routine has added
        // it.
        _timerSubscribed = true;
    }
    RemoteConfigFetcher::DoWhenFetchFinished(
        CallbackPromise::Action::FromLambda([self = engine::Ref<FloatingSpiritManager>(this)] {
            if (FloatingSpiritManager* manager = self.Get()) manager->ApplyRemoteValues();
        }));
    co_return;
}

// Takes back the listeners bound to this object, so that no signal calls into it once it is
// destroyed. Each source is looked up again, as the spirit, the hub or the timer may already be
// gone, and the base class's teardown comes last.
void FloatingSpiritManager::OnDestroy() {
    if (FloatingSpiritObjectController* spirit = _spiritObject.Get()) {
        Hide();
        spirit->SignalOnClicked.RemoveListener(Focus::Callback::Bind(this, &FloatingSpiritManager::OnTapped));
        spirit->SignalOnExitScreen.RemoveListener(Focus::Callback::Bind(this, &FloatingSpiritManager::Hide));
    }
    if (WindowExtensions* hub = Service<WindowExtensions>())
        hub->PlayViewFocused.RemoveListener(Focus::Callback::Bind(this, &FloatingSpiritManager::ScheduleUpdate));
    if (_timerSubscribed)
        if (BaseTimerController* timer = claimCountdownTimer.Get())
            timer->SignalOnTimerStateChange().RemoveListener(
                TimerFollower::StateSignal::Callback::Bind(this, &FloatingSpiritManager::OnTimerStateChanged));
    ALoadableServiceManager<FloatingSpiritManager>::OnDestroy();
}

} // namespace quarnis
