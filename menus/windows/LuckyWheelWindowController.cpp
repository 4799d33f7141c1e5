/*
 * Runs the two-stage wheel: opening draws the free rewards, a button or a watched video leads to
 * Spin, and the animator handler's signals drive the rest. Each draw stores a reward and its
 * segment, which the next Spin claims and turns to, so a draw has to come before its spin.
 * _currentSpinAction tells which wheel that spin belongs to. Claimed gains gather in two pending
 * lists until FlyIn shows and empties them.
 */
#include "menus/windows/LuckyWheelWindowController.h"

#include "menus/widgets/RadialLayoutRotator.h"

#include "meta/luckywheel/LuckyWheelDefinitionPack.h"
#include "meta/luckywheel/LuckyWheelWindowAnimatorHandler.h"

#include "runs/ui/LuckyWheelSegment.h"
#include "runs/ui/RewardFlyIn.h"

#include "services/ads/VideoButton.h"

#include "view/states/AToggleableBehaviour.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckyWheelWindowController, "Quarnis.LuckyWheelWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

using Callback = base::signals::Signal<>::Callback;

// Takes a pointer to the SoundModel field, so the name is read only once the model is known to
// exist; a missing model or an empty name plays nothing.
void PlaySound(const std::string SoundModel::*sound) {
    if (SoundModel* sounds = SoundModel::Instance())
        if (!(sounds->*sound).empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->*sound);
}

} // namespace

void LuckyWheelWindowController::Awake() {
    WindowControllerExtended::Awake();
    Hook(true);
    if (engine::Button* skip = skipButton.Get()) skip->GetSceneObject()->SetActive(false);
    ReadFirstAdSwitch();
    _currentSpinAction = SpinAction::Free;
}

void LuckyWheelWindowController::OnDestroy() {
    Hook(false);
    WindowControllerExtended::OnDestroy();
}

// Adds or removes all listeners in one place. The _hooked flag makes a repeated call do nothing,
// so a listener is never added twice. The bindings are built the same way for both directions,
// because removal has to name the same object and method that were added. A new listener needs a
// line in both halves.
void LuckyWheelWindowController::Hook(bool hook) {
    if (hook == _hooked) return;
    _hooked = hook;
    const auto click = engine::PersistentEvent::Listener::Bind(this, &LuckyWheelWindowController::OnSpinRequested);
    const Callback spin = Callback::Bind(this, &LuckyWheelWindowController::OnSpinRequested);
    const Callback changed = Callback::Bind(this, &LuckyWheelWindowController::OnWheelChanged);
    const Callback finished = Callback::Bind(this, &LuckyWheelWindowController::OnFinishedSpinning);
    const Callback flyIn = Callback::Bind(this, &LuckyWheelWindowController::FlyIn);
    const Callback close = Callback::Bind(this, &LuckyWheelWindowController::OnCloseRequested);
    engine::Button* free = freeSpinButton.Get();
    VideoButton* video = adSpinButton.Get();
    LuckyWheelWindowAnimatorHandler* handler = animatorHandler.Get();
    if (hook) {
        if (free) free->OnClick().AddListener(click);
        if (video) video->SignalVideoWatched().AddListener(spin);
        if (handler) {
            handler->WheelChanged.AddListener(changed);
            handler->FinishedSpinning.AddListener(finished);
            handler->PerformRewardFlyIn.AddListener(flyIn);
            handler->CloseWindow.AddListener(close);
        }
        return;
    }
    if (free) free->OnClick().RemoveListener(click);
    if (video) video->SignalVideoWatched().RemoveListener(spin);
    if (handler) {
        handler->WheelChanged.RemoveListener(changed);
        handler->FinishedSpinning.RemoveListener(finished);
        handler->PerformRewardFlyIn.RemoveListener(flyIn);
        handler->CloseWindow.RemoveListener(close);
    }
}

// A value that is not a boolean text leaves the switch as it was, with a warning.
void LuckyWheelWindowController::ReadFirstAdSwitch() {
    // The answer may come after the window is gone, so the callback holds a Ref and checks it
    // instead of capturing the bare pointer. An answer that comes while the window is open changes
    // only the flag; the buttons follow at the next free draw.
    RemoteConfigFetcher::GetValue(
        FirstAdRemoteID, [self = engine::Ref<LuckyWheelWindowController>(this)](const RemoteDataValue& value) {
            LuckyWheelWindowController* window = self.Get();
            if (window == nullptr || !value.HasValue()) return;
            try {
                // A throw from BooleanValue happens before the assignment, which is what keeps the
                // old value.
                window->_enableFirstAd = value.BooleanValue();
            } catch (const std::invalid_argument& error) {
                engine::Log::Warning(std::string("[LuckyWheel] '") + FirstAdRemoteID + "' is kept: " + error.what(),
                                     window);
            }
        });
}

void LuckyWheelWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Stops game time until OnWindowClosed sets the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    // Any other context leaves the definitions already set in place.
    if (const auto* pack = context.As<LuckyWheelDefinitionPack>()) {
        freeDefinition = pack->FreeWheelDefinition();
        adDefinition = pack->AdWheelDefinition();
    }
    if (RadialLayoutRotator* rotator = freeWheelRotator.Get()) rotator->ResetRotation();
    if (RadialLayoutRotator* rotator = adWheelRotator.Get()) rotator->ResetRotation();
    GenerateFreeRewards();
    // Rebinding drops the state left by an earlier opening, and the zero-length update applies the
    // start pose at once without advancing time.
    if (engine::Animator* animator = wheelAnimator.Get()) {
        animator->Rebind();
        animator->Update(0.0f);
    }
    PlaySound(&SoundModel::WindowPopup);
    SetAdToggle(_enableFirstAd);
    _currentSpinAction = SpinAction::Free;
}

void LuckyWheelWindowController::SetFree() {
    if (engine::Animator* animator = wheelAnimator.Get()) animator->SetTrigger("SetFree");
    GenerateFreeRewards();
    SetAdToggle(_enableFirstAd);
    _currentSpinAction = SpinAction::Free;
}

void LuckyWheelWindowController::SetAd() {
    if (engine::Animator* animator = wheelAnimator.Get()) animator->SetTrigger("SetAd");
    GenerateAdRewards();
    SetAdToggle(true);
    _currentSpinAction = SpinAction::Ad;
}

LuckyWheelSegment* LuckyWheelWindowController::CurrentTargetSegment() const { return _currentTargetSegment.Get(); }

// The switch picks exactly one usable button: when it is on, the free button is off and the video
// button on. The action stays Free in both cases, so a video watched here still spins the free
// wheel.
void LuckyWheelWindowController::GenerateFreeRewards() {
    SetSpinButtons(!_enableFirstAd, _enableFirstAd);
    GenerateRewards(freeDefinition, freeWheelSegments);
}

void LuckyWheelWindowController::GenerateAdRewards() {
    SetSpinButtons(false, true);
    GenerateRewards(adDefinition, adWheelSegments);
}

// Draws a reward list and the winning entry, then shows reward i on segment i. A missing
// definition changes nothing.
void LuckyWheelWindowController::GenerateRewards(const std::shared_ptr<LuckyWheelDefinition>& definition,
                                                 const std::vector<engine::Ref<LuckyWheelSegment>>& segments) {
    if (!definition) return;
    LuckyWheelDefinition::RewardList rewards;
    std::shared_ptr<IRewardInstance> resolved;
    definition->GenerateRewards(rewards, resolved);
    // A wheel that does not match its segments keeps what it showed.
    if (rewards.size() != segments.size()) return;
    // Cleared before the search, so a winner that is on no segment leaves nothing to claim or turn
    // to, rather than the previous draw's reward.
    _currentReward = nullptr;
    _currentTargetSegment = nullptr;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        LuckyWheelSegment* segment = segments[i].Get();
        if (segment == nullptr) continue;
        segment->SetReward(rewards[i]);
        // Compares pointers, not contents: the winner has to be the very instance in the list.
        // With rewards A, B, C and B resolved, the second segment becomes the target. A missing
        // segment is skipped and cannot be the target.
        if (resolved && rewards[i] == resolved) {
            _currentTargetSegment = segment;
            _currentReward = resolved;
        }
    }
}

void LuckyWheelWindowController::SetSpinButtons(bool freeInteractable, bool adInteractable) {
    if (engine::Button* free = freeSpinButton.Get()) free->SetInteractable(freeInteractable);
    if (VideoButton* video = adSpinButton.Get())
        if (engine::Button* button = video->Button()) button->SetInteractable(adInteractable);
}

void LuckyWheelWindowController::SetAdToggle(bool on) {
    if (AToggleableBehaviour* toggle = adButtonToggle.Get()) toggle->SetState(on);
}

// Serves both the free button and the watched video; the current action, not the source of the
// call, decides which wheel spins.
void LuckyWheelWindowController::OnSpinRequested() { Spin(_currentSpinAction == SpinAction::Free); }

void LuckyWheelWindowController::Spin(bool free) {
    PlaySound(&SoundModel::LuckyWheelSpin);
    // Free and advert spins are counted apart in the run data; without a current run the spin goes
    // on uncounted.
    if (RunDataSO* run = SaveData::CurrentRunData()) {
        if (free)
            run->SetWheelSpin(run->WheelSpin() + 1);
        else
            run->SetBonusWheelSpin(run->BonusWheelSpin() + 1);
    }
    // The target was fixed by the last draw, so turning only shows a result that is already
    // decided.
    if (RadialLayoutRotator* rotator = (free ? freeWheelRotator : adWheelRotator).Get())
        if (LuckyWheelSegment* target = _currentTargetSegment.Get()) rotator->RotateToSegment(target);
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
    // A reward the claimer refuses is not claimed; the wheel still turns.
    if (_currentReward && claimer != nullptr && claimer->CanBeFullyClaimed(_currentReward) &&
        claimer->TryClaimSilently(_currentReward, false, currencies, items)) {
        // Both lists are created together, so FlyIn may read both once either holds something.
        // Gains are appended, so those of a free spin not yet flown are kept when the advert spin
        // adds its own.
        if (!_updatedCurrencies) _updatedCurrencies = std::make_shared<IGlobalRewardClaimer::UpdatedCurrencyList>();
        if (!_updatedItems) _updatedItems = std::make_shared<IGlobalRewardClaimer::UpdatedItemList>();
        if (currencies) _updatedCurrencies->insert(_updatedCurrencies->end(), currencies->begin(), currencies->end());
        if (items) _updatedItems->insert(_updatedItems->end(), items->begin(), items->end());
    }
    if (engine::Animator* animator = wheelAnimator.Get()) animator->SetTrigger("Spin");
    // Blocks a second spin on the same draw; the video button comes back when OnWheelChanged draws
    // the advert rewards.
    SetSpinButtons(false, false);
}

// Does what SetAd does except for the animator trigger, since here the animation itself reports
// the change.
void LuckyWheelWindowController::OnWheelChanged() {
    GenerateAdRewards();
    SetAdToggle(true);
    _currentSpinAction = SpinAction::Ad;
}

void LuckyWheelWindowController::OnFinishedSpinning() {
    if (LuckyWheelSegment* target = _currentTargetSegment.Get()) target->PlaySelectionAnimation();
    PlaySound(&SoundModel::LuckyWheelSpinReward);
}

// The rewards were already claimed in Spin; this only shows them. RewardFlyIn gets copies, because
// the pending lists are cleared for the next gains. Clearing also makes a later call, such as the
// one on closing, do nothing unless new gains have arrived.
void LuckyWheelWindowController::FlyIn() {
    const bool waiting =
        (_updatedCurrencies && !_updatedCurrencies->empty()) || (_updatedItems && !_updatedItems->empty());
    if (!waiting) return;
    const auto currencies = std::make_shared<IGlobalRewardClaimer::UpdatedCurrencyList>(*_updatedCurrencies);
    const auto items = std::make_shared<IGlobalRewardClaimer::UpdatedItemList>(*_updatedItems);
    _updatedCurrencies->clear();
    _updatedItems->clear();
    RewardFlyIn::Perform(currencies, items, nullptr, true);
}

void LuckyWheelWindowController::OnWindowClosing() {
    WindowControllerExtended::OnWindowClosing();
    // Catches gains whose fly-in event never came, for example when the window is closed in the
    // middle of a spin.
    FlyIn();
}

void LuckyWheelWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    // Sets normal speed outright, not the scale that was in force before opening.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace quarnis
