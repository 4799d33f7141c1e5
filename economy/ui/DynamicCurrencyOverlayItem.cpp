/*
 * Runs one currency slot as a state machine. Requests and counted chunk animations end in
 * UpdateState, which compares the need with the current state and starts showing, a hide countdown
 * or nothing. The layout's callbacks and the HideAfter routine complete the later steps, and
 * SetState reports each one. Beside this, the slot forwards currency changes, flashes when there
 * is too little currency, and keeps a badge in step with a timer listener.
 */
#include "economy/ui/DynamicCurrencyOverlayItem.h"

#include "core/extensions/MotionExtensions.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/routines/Waits.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace quarnis {

void DynamicCurrencyOverlayItem::SetState(State newState) {
    _currentState = newState;
    // Dispatched even when the state stays the same, as when UpdateState sets Visible again, so
    // listeners must cope with repeats.
    OnStateUpdatedEvent.Dispatch(this);
}

void DynamicCurrencyOverlayItem::SetIsRequested(bool value) {
    _isRequested = value;
    UpdateState();
}

void DynamicCurrencyOverlayItem::AddAddedAnimation(const std::shared_ptr<AnimationPromise>& promise) {
    if (!promise) return;
    // Counts overlapping animations: with two running, the first to finish leaves 1 and returns,
    // and the second reaches 0 and clears the flag. The count is raised before Then, so a callback
    // that ran at once would still find it.
    ++_currentAddedAnimations;
    SetIsAnimatingAddedChunks(true);
    promise->Then(
        AnimationPromise::Callback::FromLambda(base::runtime::DelegateIdentity(this, &_currentAddedAnimations),
                                               [this](const std::shared_ptr<ABaseCurrencyDefinition>&) {
                                                   if (--_currentAddedAnimations > 0) return;
                                                   _currentAddedAnimations = 0;
                                                   SetIsAnimatingAddedChunks(false);
                                               }));
}

void DynamicCurrencyOverlayItem::AddSpentAnimation(const std::shared_ptr<AnimationPromise>& promise) {
    if (!promise) return;
    ++_currentSpentAnimations;
    SetIsAnimatingSpentChunks(true);
    promise->Then(
        AnimationPromise::Callback::FromLambda(base::runtime::DelegateIdentity(this, &_currentSpentAnimations),
                                               [this](const std::shared_ptr<ABaseCurrencyDefinition>&) {
                                                   if (--_currentSpentAnimations > 0) return;
                                                   _currentSpentAnimations = 0;
                                                   SetIsAnimatingSpentChunks(false);
                                               }));
}

void DynamicCurrencyOverlayItem::SetIsAnimatingAddedChunks(bool value) {
    // Only the change from true to false stamps the time, and it must come before UpdateState,
    // which derives the hide delay from it. Added and spent chunks share this one stamp.
    if (_isAnimatingAddedChunks && !value) _chunksAnimationFinished = engine::Time::UnscaledTime();
    _isAnimatingAddedChunks = value;
    UpdateState();
}

void DynamicCurrencyOverlayItem::SetIsAnimatingSpentChunks(bool value) {
    if (_isAnimatingSpentChunks && !value) _chunksAnimationFinished = engine::Time::UnscaledTime();
    _isAnimatingSpentChunks = value;
    UpdateState();
}

void DynamicCurrencyOverlayItem::UpdateState() {
    const bool needed = IsNeeded();
    switch (_currentState) {
    case State::Hidden:
    case State::Hiding:
        // Hiding is treated like Hidden, so a need that returns midway shows the slot again.
        // Showing is set before AnimateIn because without a layout AnimateIn sets Visible at once,
        // which the reverse order would overwrite.
        if (needed) {
            SetState(State::Showing);
            AnimateIn();
        }
        break;
    case State::Showing:
        if (needed) {
            SetState(State::Visible);
        } else {
            StartHideDelay(0.0f);
        }
        break;
    case State::Visible:
        if (needed) {
            SetState(State::Visible);
        } else {
            const float sinceChunks = engine::Time::UnscaledTime() - _chunksAnimationFinished;
            // Waits out the rest of the time due after chunks. If DelayAfterChunks were 2 and the
            // chunks ended 0.5 s ago, the wait would be 1.5 s; had they ended 3 s ago, it would be
            // DelayAfterRequired.
            StartHideDelay(sinceChunks < DelayAfterChunks ? DelayAfterChunks - sinceChunks : DelayAfterRequired);
        }
        break;
    // While the slot is still not needed, the countdown simply runs on.
    case State::HideTimeOut:
        if (needed) {
            StopHideDelay();
            SetState(State::Visible);
        }
        break;
    }
}

void DynamicCurrencyOverlayItem::AnimateIn() {
    AnimatedLayout* layout = _animatedLayout.Get();
    if (layout == nullptr) {
        SetState(State::Visible);
        return;
    }
    // The callback goes through a Ref and tests it, since the layout may finish after the item is
    // gone.
    const engine::Ref<DynamicCurrencyOverlayItem> self(this);
    layout->AnimateIn([self] {
        if (DynamicCurrencyOverlayItem* item = self.Get()) item->SetState(State::Visible);
    });
}

void DynamicCurrencyOverlayItem::StartHideDelay(float delay) {
    // A running countdown is neither restarted nor shortened by further updates.
    if (_animateOutDelayRoutine) return;
    SetState(State::HideTimeOut);
    if (IsActiveAndEnabled()) _animateOutDelayRoutine = StartRoutine(HideAfter(delay));
}

void DynamicCurrencyOverlayItem::StopHideDelay() {
    if (!_animateOutDelayRoutine) return;
    StopRoutine(_animateOutDelayRoutine);
    // StartHideDelay takes a set handle for a running countdown, so it must be emptied here.
    _animateOutDelayRoutine = {};
}

engine::Routine DynamicCurrencyOverlayItem::HideAfter(float delay) {
    SetState(State::HideTimeOut);
    const engine::RealSeconds wait{delay};
    co_await wait;
    // The wait is over, so the handle is dropped: StopHideDelay no longer stops the rest of this
    // routine, and a new countdown can be started.
    _animateOutDelayRoutine = {};
    SetState(State::Hiding);
    AnimatedLayout* layout = _animatedLayout.Get();
    if (layout == nullptr) {
        SetState(State::Hidden);
        co_return;
    }
    const engine::Ref<DynamicCurrencyOverlayItem> self(this);
    layout->AnimateOut(
        [self] {
            if (DynamicCurrencyOverlayItem* item = self.Get()) item->SetState(State::Hidden);
        },
        false);
}

void DynamicCurrencyOverlayItem::HandleIntCurrencyChange(CurrencyChange<int> change) {
    // The base handles the change first, so listeners are told about it afterwards.
    CurrencyOverlayItem::HandleIntCurrencyChange(change);
    OnCurrencyUpdatedEvent.Dispatch(this);
}

void DynamicCurrencyOverlayItem::HandleDoubleCurrencyChange(CurrencyChange<double> change) {
    CurrencyOverlayItem::HandleDoubleCurrencyChange(change);
    OnCurrencyUpdatedEvent.Dispatch(this);
}

void DynamicCurrencyOverlayItem::PlayNotEnoughCurrency() {
    // Finishes a flash still in progress before the colours are read below; otherwise a half-red
    // colour would be taken as the one to return to.
    platform::tween::Tweens::Complete(this);
    engine::Image* image = currencyImage.Get();
    engine::RichTextLabel* text = currencyText.Get();
    if (image == nullptr || text == nullptr) return;
    using platform::tween::GraphicTweens;
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color imageColor = image->GetColor();
    const engine::Color textColor = text->GetColor();
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    // The image turns red by 0.3 s and is back by 2.3 s. The text turns red alongside it, holds
    // until 2.3 s and is back by 4.3 s.
    sequence.Append(GraphicTweens::Color(image, red, 0.3f));
    sequence.Append(GraphicTweens::Color(image, imageColor, 2.0f));
    sequence.Insert(0.0f, GraphicTweens::Color(text, red, 0.3f));
    sequence.Insert(2.3f, GraphicTweens::Color(text, textColor, 2.0f));
    // The sequence and both punches carry this item as target, which is how the Complete call
    // above finds them next time.
    sequence.SetTarget(this);
    const engine::Vector3 punch{0.2f, 0.0f, 0.0f};
    MotionExtensions::BlendablePunchPosition(image->GetTransform(), punch, 1.5f, 10, 1.0f).SetTarget(this);
    MotionExtensions::BlendablePunchPosition(text->GetTransform(), punch, 1.5f, 10, 1.0f).SetTarget(this);
}

void DynamicCurrencyOverlayItem::SetTimerListener(std::shared_ptr<TimerListener> listener) {
    // Detaches the previous listener first, so that its timer no longer refreshes this slot's
    // badge.
    TakeTimerListener();
    _timerListener = std::move(listener);
    if (_timerListener)
        _timerListener->SignalOnTimerStateChange().AddListener(
            TimerFollower::StateSignal::Callback::Bind(this, &DynamicCurrencyOverlayItem::OnTimerStateChanged));
    RefreshBadge();
}

std::shared_ptr<TimerListener> DynamicCurrencyOverlayItem::TakeTimerListener() {
    // Ownership passes to the caller, who gets null if there was no listener. The member is
    // already empty when RefreshBadge runs, so the badge goes off.
    std::shared_ptr<TimerListener> listener = std::move(_timerListener);
    _timerListener.reset();
    if (listener && listener->HasStateSignal())
        listener->SignalOnTimerStateChange().RemoveListener(
            TimerFollower::StateSignal::Callback::Bind(this, &DynamicCurrencyOverlayItem::OnTimerStateChanged));
    RefreshBadge();
    return listener;
}

void DynamicCurrencyOverlayItem::OnTimerStateChanged(TimerState) { RefreshBadge(); }

void DynamicCurrencyOverlayItem::RefreshBadge() {
    AToggleableBehaviour* badge = _notificationToggle.Get();
    if (badge == nullptr) return;
    if (!_timerListener) {
        badge->SetState(false);
        return;
    }
    const bool active = _timerListener->IsActive();
    // With NotifyWhenTimerActive false the badge marks a timer that is not running: active false
    // gives true.
    badge->SetState(NotifyWhenTimerActive ? active : !active);
}

void DynamicCurrencyOverlayItem::OnEnable() {
    CurrencyOverlayItem::OnEnable();
    RefreshBadge();
}

void DynamicCurrencyOverlayItem::OnDisable() {
    // Clears the countdown handle as well, so a later StartHideDelay is not turned away by it.
    StopHideDelay();
    CurrencyOverlayItem::OnDisable();
}

} // namespace quarnis
