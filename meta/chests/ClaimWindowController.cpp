/*
 * Runs the claim window from opening to closing. The context's reward is flattened into leaves,
 * which Initialize either reveals one by one from a chest or shows in the summary two frames
 * later. When the summary's reveal ends, the context's functions are asked for a repeat offer, and
 * an accepted repeat goes back through Initialize with its new reward. Display handles of
 * everything gained collect in two lists until the window closes, and then fly together.
 * _generation ties each offer's answer to the reward it was asked for.
 */
#include "meta/chests/ClaimWindowController.h"

#include "meta/rewards/RewardSummaryRevealController.h"

#include "equipment/items/ItemRewardInstance.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/ui/RewardFlyIn.h"

#include "services/ads/VideoButton.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/RewardUtils.h"
#include "economy/ui/CurrencyDisplayWithTotalAmount.h"
#include "economy/ui/RewardInstanceDisplayController.h"

#include "view/states/AMultiStateBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "economy/records/MultiRewardInstance.h"
#include "persistence/audio/SoundModel.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "base/signals/Promise.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Ease.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ClaimWindowController, "Quarnis.ClaimWindowController", "Quarnis", WindowControllerExtended);

namespace {

using Self = engine::Ref<ClaimWindowController>;
using ClaimAgainState = ClaimWindowContext::ClaimAgainState;
using DoubleRewardState = ClaimWindowContext::DoubleRewardState;
using RewardResult = ClaimWindowContext::RewardResult;

// Calls one of the context's functions and hands its answer on when it resolves; false, and nothing
// asked, without the function or a promise from it.
template <class T, class Answer>
bool Ask(const std::function<std::shared_ptr<base::signals::Promise<T>>()>& function, Answer answer) {
    // A wrapped synchronous function returns a promise that is already resolved, so the answer may
    // run inside Then, before Ask returns.
    const std::shared_ptr<base::signals::Promise<T>> promise = function ? function() : nullptr;
    if (!promise) return false;
    promise->Then(base::signals::Promise<T>::Callback::FromLambda(std::move(answer)));
    return true;
}

// Null gives an empty list. The list is returned by value, so the window can empty its queue
// without changing the reward.
RewardInstanceList Leaves(const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward) return {};
    const std::shared_ptr<RewardInstanceList> leaves =
        CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrenciesToList(reward);
    return leaves ? *leaves : RewardInstanceList{};
}

void PlaySound(std::string SoundModel::*group) {
    if (const SoundModel* sounds = SoundModel::Instance()) engine::SoundMiddleware::PlaySoundAndForget(sounds->*group);
}

// Three forms are accepted: a shared context is used as it is, a plain one is copied, and a bare
// reward gets a context without chest look or offers, which leads straight to the summary. Null
// means none of them fits, and the window then closes.
std::shared_ptr<ClaimWindowContext> ContextOf(const ObjectValue& context) {
    if (const auto* shared = context.As<std::shared_ptr<ClaimWindowContext>>(); shared != nullptr && *shared)
        return *shared;
    if (const auto* plain = context.As<ClaimWindowContext>()) return std::make_shared<ClaimWindowContext>(*plain);
    if (const auto* reward = context.As<std::shared_ptr<IRewardInstance>>(); reward != nullptr && *reward)
        return std::make_shared<ClaimWindowContext>(*reward, nullptr);
    return nullptr;
}

} // namespace

void ClaimWindowController::Awake() {
    WindowControllerExtended::Awake();
    Hook(true);
}

void ClaimWindowController::OnDestroy() {
    Hook(false);
    if (_fadeDoubleRewardPanelTween.IsActive()) _fadeDoubleRewardPanelTween.Kill(false);
    WindowControllerExtended::OnDestroy();
}

// Hooked once for the window's life, so that a pooled window handles each click once.
void ClaimWindowController::Hook(bool add) {
    // A repeated call with the same value does nothing, so listeners are neither doubled nor
    // removed twice.
    if (add == _hooked) return;
    _hooked = add;
    const auto signal = [add](base::signals::Signal<>& target, base::signals::Signal<>::Callback callback) {
        if (add) {
            target.AddListener(callback);
        } else {
            target.RemoveListener(callback);
        }
    };
    const auto click = [add](engine::Button* button, const engine::PersistentEvent::Listener& listener) {
        if (button == nullptr) return;
        if (add) {
            button->OnClick().AddListener(listener);
        } else {
            button->OnClick().RemoveListener(listener);
        }
    };
    using Callback = base::signals::Signal<>::Callback;
    using Listener = engine::PersistentEvent::Listener;
    // Claiming again follows the purchase success signal and not the click, so it runs only after
    // the price was spent. Signals are reached through their owner, which is why the null check
    // stands here, while click checks its button itself.
    if (PurchaseWithIngameCurrencyButton* button = claimAgainButton.Get())
        signal(button->SignalOnPurchaseSuccess(), Callback::Bind(this, &ClaimWindowController::OnClaimAgainClicked));
    click(continueButton.Get(), Listener::Bind(this, &ClaimWindowController::OnContinueClicked));
    click(skipAllButton.Get(), Listener::Bind(this, &ClaimWindowController::OnSkipAllButtonClicked));
    if (VideoButton* video = doubleRewardVideoButton.Get())
        signal(video->SignalVideoWatched(), Callback::Bind(this, &ClaimWindowController::OnDoubleRewardVideoWatched));
    if (ChestAnimationEvents* events = animatorEvents.Get()) {
        signal(events->RewardOpenedSignal(), Callback::Bind(this, &ClaimWindowController::OnChestRewardOpened));
        signal(events->RewardVisibleSignal(), Callback::Bind(this, &ClaimWindowController::OnChestRewardVisible));
    }
}

void ClaimWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    std::shared_ptr<ClaimWindowContext> opened = ContextOf(context);
    if (!opened) {
        CloseWindow();
        return;
    }
    // New lists for each opening keep the gains of an earlier one from flying again.
    _gainedCurrencyDisplays = std::make_shared<IGlobalRewardClaimer::UpdatedCurrencyList>();
    _gainedItemDisplays = std::make_shared<IGlobalRewardClaimer::UpdatedItemList>();
    _currentContext = std::move(opened);
    // Reset here and not in Initialize: the doubled reward is also shown through Initialize, and a
    // reset there would let it be doubled again.
    _alreadyDoubled = false;
    // Summed leaves carry one merged handle, so each change flies once for its whole sum.
    for (const std::shared_ptr<IRewardInstance>& leaf : Leaves(_currentContext->Reward())) {
        // Only currency and item leaves with a handle fly at closing; other leaves are still
        // shown.
        if (const auto* currency = dynamic_cast<const CurrencyIntRewardInstance*>(leaf.get())) {
            if (currency->UpdateCurrencyDisplayValue())
                _gainedCurrencyDisplays->push_back(currency->UpdateCurrencyDisplayValue());
        } else if (const auto* item = dynamic_cast<const ItemRewardInstance*>(leaf.get())) {
            if (item->UpdateItemDisplayValue()) _gainedItemDisplays->push_back(item->UpdateItemDisplayValue());
        }
    }
    Initialize(_currentContext->Reward());
}

// Starts the showing of one reward, both for the opening and for each repeat. It first ends what
// still runs for the previous reward, then sets up the chest or the summary. A null reward returns
// before anything changes.
void ClaimWindowController::Initialize(const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward) return;
    // From here on, answers to offers asked for the previous reward no longer match and are
    // dropped. Stopping the deferred routine likewise keeps an old pop or summary from acting on
    // the new reward.
    ++_generation;
    StopDeferred();
    // A reveal still running for the old summary must not ask for offers on behalf of the new
    // reward.
    if (_listeningToReveal) {
        if (RewardSummaryRevealController* reveal = rewardSummaryRevealController.Get())
            reveal->EffectCompletedSignal().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &ClaimWindowController::OnRevealEffectCompleted));
        _listeningToReveal = false;
    }
    _chestOpening = false;
    // Clearing this lets ShowSummary run again for a repeat; it returns early while the flag is
    // set.
    _inSummary = false;
    // A repeat keeps the context, so while that has a chest look the repeat opens the chest again.
    const bool withChest = _currentContext && _currentContext->ShowChestOpeningAnim();
    if (withChest) {
        const ChestVisualDefinition& visual = *_currentContext->ChestVisual();
        if (engine::Image* opened = chestImageOpened.Get()) opened->SetSprite(visual.SpriteOpened());
        if (engine::Image* closed = chestImageClosed.Get()) closed->SetSprite(visual.SpriteClosed());
        PlaySound(&SoundModel::OpenChest);
    }
    SetToggle(claimAgainToggle, false);
    SetToggle(doubleRewardToggle, false);
    // Two copies with different uses: _currentRewards stays whole for the summary, the queue is
    // used up by the chest. With three leaves the first pop leaves two in the queue and still
    // three for the summary.
    _currentRewards = Leaves(reward);
    _rewardsQueue = _currentRewards;
    if (withChest) {
        StartChestAnimation();
    } else {
        // The summary has to wait: shown at once, it would be filled and then emptied by the
        // CleanDisplay call further down.
        _deferred = StartRoutine(ShowSummaryLater());
    }
    // The old fade is ended before the alpha is set, as it would otherwise raise the panel again.
    if (_fadeDoubleRewardPanelTween.IsActive()) _fadeDoubleRewardPanelTween.Kill(false);
    if (engine::CanvasGroup* panel = doubleRewardPanelCanvasGroup.Get()) panel->SetAlpha(0.0f);
    if (RewardInstanceDisplayController* summary = summaryDisplay.Get()) summary->CleanDisplay();
    SetState(tapTextState, TAP_STATE_CONTINUE);
}

void ClaimWindowController::StartChestAnimation() {
    SetState(windowState, STATE_CHEST_ANIM);
    _chestOpening = true;
    _animatingChest = true;
    _rewardVisible = false;
    // The first leaf is put on display before the opening is triggered, so the animation starts
    // with its reward in place.
    PopChestReward();
    Trigger(ANIM_OPEN_CHEST);
    // Read after the first pop: a single leaf leaves the queue empty and the button off, two
    // leaves leave one waiting and turn it on.
    SetToggle(skipAllButtonToggle, !_rewardsQueue.empty());
}

// Moves the front leaf from the queue to the single display. The number shown counts the leaves
// still waiting, without the one on display: of four leaves, the first pop shows 3. An empty queue
// changes nothing, so the last leaf stays visible.
void ClaimWindowController::PopChestReward() {
    if (_rewardsQueue.empty()) return;
    const std::shared_ptr<IRewardInstance> leaf = _rewardsQueue.front();
    _rewardsQueue.erase(_rewardsQueue.begin());
    SetToggle(showRemainingRewardsToggle, !_rewardsQueue.empty());
    if (engine::RichTextLabel* text = remainingRewardsText.Get()) text->SetText(std::to_string(_rewardsQueue.size()));
    if (RewardInstanceDisplayController* display = chestSingleRewardDisplay.Get()) {
        display->CleanDisplay();
        // The display gets a raw pointer; _currentRewards still holds the leaf after it has left
        // the queue.
        display->SetRewardInstance(leaf.get());
    }
}

void ClaimWindowController::ShowSkipAll() {
    // This only ever switches the button on; with one leaf or none waiting the toggle stays as it
    // is.
    if (_rewardsQueue.size() > 1) SetToggle(skipAllButtonToggle, true);
}

// The animation passes two points: the reward becomes visible while still moving, then it is fully
// opened and _animatingChest ends. The tap handler tells the phases apart by these two flags.
void ClaimWindowController::OnChestRewardVisible() {
    _animatingChest = true;
    _rewardVisible = true;
    ShowSkipAll();
}

void ClaimWindowController::OnChestRewardOpened() {
    _animatingChest = false;
    _rewardVisible = true;
    ShowSkipAll();
}

// Sets the flags to the state the opened event would leave, so the next tap counts as one on a
// finished reward.
void ClaimWindowController::SkipChestAnimation() {
    _animatingChest = false;
    _rewardVisible = true;
    Trigger(ANIM_SKIP);
}

void ClaimWindowController::NextChestReward() {
    Trigger(ANIM_NEXT_CHEST_REWARD);
    _animatingChest = true;
    _rewardVisible = false;
    // One slot holds the pending routine, so an earlier pop that has not run yet is replaced and
    // its leaf is still in the queue. The pop itself follows one frame after the trigger.
    StopDeferred();
    _deferred = StartRoutine(PopChestRewardLater());
}

// Taps count only while the chest opens: in the summary the template's close control takes over, and a
// tap there would otherwise replay the reveal.
void ClaimWindowController::OnContinueClicked() {
    // What a tap does depends on the phase. Before the reward is visible it only finishes the
    // animation; while a visible reward still moves it finishes that and goes on to the next one;
    // after the animation it goes on, or to the summary when the queue is empty.
    if (!_chestOpening) return;
    if (_animatingChest) {
        // Read before the skip, which sets _rewardVisible to true and would make each tap look
        // like one on a visible reward.
        const bool wasVisible = _rewardVisible;
        SkipChestAnimation();
        // With nothing left in the queue this tap ends at the skip, so the last reward stays on
        // screen until another tap opens the summary.
        if (!wasVisible || _rewardsQueue.empty()) return;
        NextChestReward();
        return;
    }
    if (_rewardsQueue.empty()) {
        ShowSummary();
        return;
    }
    NextChestReward();
}

void ClaimWindowController::ShowSummary() {
    // Can be reached by a tap and by the deferred routine; the flag lets the summary start once
    // for each reward.
    if (_inSummary) return;
    StopDeferred();
    _inSummary = true;
    _chestOpening = false;
    SetState(windowState, STATE_SUMMARY);
    if (RewardInstanceDisplayController* summary = summaryDisplay.Get()) {
        // The display takes a single instance, so the leaves are wrapped into one multi reward.
        const MultiRewardInstance all(std::make_shared<RewardInstanceList>(_currentRewards));
        summary->SetRewardInstance(&all);
    }
    PlaySound(&SoundModel::ChestRewardSummary);
    RewardSummaryRevealController* reveal = rewardSummaryRevealController.Get();
    SetState(tapTextState, TAP_STATE_CONTINUE);
    Trigger(ANIM_SHOW_SUMMARY);
    if (reveal == nullptr) {
        // Without a reveal nothing would ever offer the repeat.
        _listeningToReveal = true;
        // The flag set above gets this direct call past the handler's guard.
        OnRevealEffectCompleted();
        return;
    }
    // Listened to after the start: a reveal still running from before ends inside the start.
    reveal->PlayRevealEffect();
    _listeningToReveal = true;
    reveal->EffectCompletedSignal().AddListener(
        base::signals::Signal<>::Callback::Bind(this, &ClaimWindowController::OnRevealEffectCompleted));
}

// Runs once for each summary: the flag and the listener are dropped before the offers are asked
// for. Both offers are resolved each time, since one without a function has to have its toggle
// switched off.
void ClaimWindowController::OnRevealEffectCompleted() {
    if (!_listeningToReveal) return;
    _listeningToReveal = false;
    if (RewardSummaryRevealController* reveal = rewardSummaryRevealController.Get())
        reveal->EffectCompletedSignal().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &ClaimWindowController::OnRevealEffectCompleted));
    ResolveClaimAgain();
    ResolveDoubleReward();
    SetState(tapTextState, TAP_STATE_CLOSE);
    FadeDoublePanelIn();
}

// Asks whether the reward may be claimed again. The answer may come late, so it is applied only if
// the window still exists and shows the same reward: asked at generation 1 and answered after a
// repeat raised it to 2, it is ignored.
void ClaimWindowController::ResolveClaimAgain() {
    const int generation = _generation;
    const bool asked = _currentContext && Ask(_currentContext->GetClaimAgainStateFunc(),
                                              [self = Self(this), generation](const ClaimAgainState& answer) {
                                                  ClaimWindowController* window = self.Get();
                                                  if (window != nullptr && window->_generation == generation)
                                                      window->ApplyClaimAgainState(answer);
                                              });
    // No answer will come in this case, so the toggle is settled here.
    if (!asked) SetToggle(claimAgainToggle, false);
}

void ClaimWindowController::ApplyClaimAgainState(const ClaimWindowContext::ClaimAgainState& state) {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // The offer needs the context's consent, a price and a currency manager that confirms the
    // player can pay. This is checked when the answer arrives, not when the button is pressed.
    const bool offered =
        state.canClaimAgain && state.price && currencies != nullptr && currencies->HasEnoughCurrency(state.price.get());
    SetToggle(claimAgainToggle, offered);
    if (!offered) return;
    if (PurchaseWithIngameCurrencyButton* button = claimAgainButton.Get()) button->SetPurchaseCost(state.price);
    if (CurrencyDisplayWithTotalAmount* price = claimAgainPriceDisplay.Get()) {
        // The player's total appears beside the price only for the currencies listed in
        // currenciesToShowTotalAmount.
        const bool withTotal = std::find(currenciesToShowTotalAmount.begin(), currenciesToShowTotalAmount.end(),
                                         state.price->CurrencyDefinition()) != currenciesToShowTotalAmount.end();
        price->SetShowTotalAmount(withTotal);
        price->SetAmount(state.price);
    }
}

void ClaimWindowController::OnClaimAgainClicked() {
    // The button has already spent this price.
    PurchaseWithIngameCurrencyButton* button = claimAgainButton.Get();
    // The price is taken now and travels with the callback, as the button may hold another cost by
    // the time the result arrives.
    const std::shared_ptr<ICurrencyAmount> paid = button != nullptr ? button->PurchaseCost() : nullptr;
    // Unlike the offers, this result is not compared with _generation: it concerns a payment
    // already made, whichever reward is on screen by then.
    const bool asked = _currentContext &&
                       Ask(_currentContext->ClaimAgainFunc(), [self = Self(this), paid](const RewardResult& result) {
                           if (ClaimWindowController* window = self.Get()) window->OnClaimAgainResult(result, paid);
                       });
    // A default result has success false, so a claim that could not even be asked for takes the
    // same refund path as a failed one.
    if (!asked) OnClaimAgainResult({}, paid);
}

void ClaimWindowController::OnClaimAgainResult(const ClaimWindowContext::RewardResult& result,
                                               const std::shared_ptr<ICurrencyAmount>& paid) {
    if (!result.success) {
        // The player paid for a claim that did not happen: the price goes back with the same save timing.
        ICurrencyManager* currencies = Service<ICurrencyManager>();
        // Without a button there is no known price, so nothing is credited.
        if (paid && currencies != nullptr) currencies->AddCurrency(paid.get(), DirtyFlag::OnEndOfFrame);
        engine::Log::Warning("[ClaimWindowController] Claiming again failed; the price was given back", this);
        return;
    }
    // The result is flattened and its claimed flags are reset before it is shown as a new reward.
    // A success without a reward still adds its gains, while Initialize then leaves the screen as
    // it is.
    const std::shared_ptr<IRewardInstance> shown =
        result.reward ? CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(result.reward) : nullptr;
    if (shown) RewardUtils::ResetClaimedState(shown);
    Gather(result);
    Initialize(shown);
}

void ClaimWindowController::ResolveDoubleReward() {
    const int generation = _generation;
    // Guarded like the claim again offer: an answer for an earlier reward or for a window that is
    // gone is dropped.
    const bool asked = _currentContext && Ask(_currentContext->GetDoubleRewardStateFunc(),
                                              [self = Self(this), generation](const DoubleRewardState& answer) {
                                                  ClaimWindowController* window = self.Get();
                                                  if (window != nullptr && window->_generation == generation)
                                                      window->ApplyDoubleRewardState(answer);
                                              });
    if (!asked) SetToggle(doubleRewardToggle, false);
}

void ClaimWindowController::ApplyDoubleRewardState(const ClaimWindowContext::DoubleRewardState& state) {
    // The summary of the doubled reward asks for this offer again, and _alreadyDoubled turns it
    // down even if the context agrees.
    const bool offered = state.canDouble && !_alreadyDoubled;
    SetToggle(doubleRewardToggle, offered);
    if (!offered) return;
    // Kept in a member because the display is handed only a raw pointer to it.
    _currentDoubleReward =
        std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(Leaves(state.rewardToDisplay)));
    if (RewardInstanceDisplayController* display = doubleRewardDisplay.Get())
        display->SetRewardInstance(_currentDoubleReward.get());
    FadeDoublePanelIn();
}

void ClaimWindowController::OnDoubleRewardVideoWatched() {
    if (!_currentContext) return;
    // No currency was spent here, so a missing function or a failed result changes nothing and
    // needs no refund.
    Ask(_currentContext->DoubleRewardFunc(), [self = Self(this)](const RewardResult& result) {
        if (ClaimWindowController* window = self.Get()) window->OnDoubleRewardResult(result);
    });
}

void ClaimWindowController::OnDoubleRewardResult(const ClaimWindowContext::RewardResult& result) {
    if (!result.success) return;
    Gather(result);
    // Set before the doubled reward is shown, so that its own summary finds the doubling used up.
    _alreadyDoubled = true;
    Initialize(result.reward);
}

// Adds a repeat's handles to those already collected instead of replacing them: two from the
// opening and one from a repeat make three that fly at closing. A missing list in the result
// counts as empty.
void ClaimWindowController::Gather(const ClaimWindowContext::RewardResult& result) {
    if (!_gainedCurrencyDisplays)
        _gainedCurrencyDisplays = std::make_shared<IGlobalRewardClaimer::UpdatedCurrencyList>();
    if (!_gainedItemDisplays) _gainedItemDisplays = std::make_shared<IGlobalRewardClaimer::UpdatedItemList>();
    if (result.updatedCurrencies)
        _gainedCurrencyDisplays->insert(_gainedCurrencyDisplays->end(), result.updatedCurrencies->begin(),
                                        result.updatedCurrencies->end());
    if (result.updatedItems)
        _gainedItemDisplays->insert(_gainedItemDisplays->end(), result.updatedItems->begin(),
                                    result.updatedItems->end());
}

void ClaimWindowController::FadeDoublePanelIn() {
    // The end of the reveal and an accepted double offer both start this fade, possibly within one
    // call when the promise is already resolved. Ending the earlier tween leaves one of them
    // driving the alpha.
    if (_fadeDoubleRewardPanelTween.IsActive()) _fadeDoubleRewardPanelTween.Kill(false);
    engine::CanvasGroup* panel = doubleRewardPanelCanvasGroup.Get();
    if (panel == nullptr) return;
    _fadeDoubleRewardPanelTween = platform::tween::CanvasGroupTweens::Fade(panel, 1.0f, DoublePanelFadeTime);
    _fadeDoubleRewardPanelTween.SetEase(platform::tween::Ease::InOutQuad);
}

// The gains of the opening and of its repeats are handed over here together, not when each reward
// is shown.
void ClaimWindowController::OnWindowClosing() {
    WindowControllerExtended::OnWindowClosing();
    // Not an in-run reward: the items fly to the equipment button.
    RewardFlyIn::Perform(_gainedCurrencyDisplays, _gainedItemDisplays, nullptr);
}

// The slot is shared by the delayed summary and the delayed pop, so at most one of them is
// pending.
void ClaimWindowController::StopDeferred() {
    if (_deferred) StopRoutine(_deferred);
    _deferred = {};
}

engine::Routine ClaimWindowController::ShowSummaryLater() {
    const engine::NextFrame frame;
    co_await frame;
    co_await frame;
    // Cleared before the call because ShowSummary stops whatever the slot holds, which would be
    // this very routine.
    _deferred = {};
    ShowSummary();
}

engine::Routine ClaimWindowController::PopChestRewardLater() {
    const engine::NextFrame frame;
    co_await frame;
    // The wait is over, so the slot must no longer name this routine as pending.
    _deferred = {};
    PopChestReward();
}

// This and the two helpers below skip a reference that is not set, so a window layout may leave
// out such parts.
void ClaimWindowController::SetToggle(const engine::Ref<AToggleableBehaviour>& toggle, bool on) {
    if (AToggleableBehaviour* target = toggle.Get()) target->SetState(on);
}

void ClaimWindowController::SetState(const engine::Ref<AMultiStateBehaviour>& state, const char* id) {
    if (AMultiStateBehaviour* target = state.Get()) target->SetCurrentState(id);
}

void ClaimWindowController::Trigger(int id) {
    if (engine::Animator* animator = chestAnimator.Get()) animator->SetTrigger(id);
}

} // namespace quarnis
