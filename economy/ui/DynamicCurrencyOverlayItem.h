#pragma once
// A bar slot that comes up while it is needed (its currency is asked for, or its chunks fly in or
// drop away) and hides itself after: DelayAfterRequired after its last need, but never earlier than
// DelayAfterChunks after its last chunk animation ended. Every SetState raises OnStateUpdatedEvent;
// the overlay releases the slot when it becomes Hidden. It can flash red when its currency is
// lacking, and show a badge while a timer tied to its currency runs.

#include "economy/ui/AnimatedLayout.h"
#include "economy/ui/CurrencyOverlayItem.h"

#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "view/states/AToggleableBehaviour.h"

#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <limits>
#include <memory>

namespace quarnis {

class DynamicCurrencyOverlayItem : public CurrencyOverlayItem {
public:
    enum class State { Hidden = 0, Showing = 1, Visible = 2, HideTimeOut = 3, Hiding = 4 };
    using ItemSignal = base::signals::Signal<DynamicCurrencyOverlayItem*>;
    using AnimationPromise = base::signals::Promise<std::shared_ptr<ABaseCurrencyDefinition>>;

    engine::Ref<engine::Transform> _animationTarget;
    engine::Ref<AnimatedLayout> _animatedLayout;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::RichTextLabel> currencyText;
    float DelayAfterRequired = 0.1f;
    float DelayAfterChunks = 2.0f;
    ItemSignal OnStateUpdatedEvent;
    ItemSignal OnCurrencyUpdatedEvent;
    engine::Ref<AToggleableBehaviour> _notificationToggle;
    bool NotifyWhenTimerActive = false;
    engine::Ref<engine::RichTextLabel> _timeToNextRegenTick;

    engine::Transform* AnimationTarget() const { return _animationTarget.Get(); }
    State CurrentState() const { return _currentState; }
    bool IsRequested() const { return _isRequested; }
    void SetIsRequested(bool value);
    bool IsAnimatingAddedChunks() const { return _isAnimatingAddedChunks; }
    bool IsAnimatingSpentChunks() const { return _isAnimatingSpentChunks; }
    // Counts a gain (spent) animation until its promise settles; none is skipped.
    void AddAddedAnimation(const std::shared_ptr<AnimationPromise>& promise);
    void AddSpentAnimation(const std::shared_ptr<AnimationPromise>& promise);
    bool IsHideDelayRunning() const { return static_cast<bool>(_animateOutDelayRoutine); }

    // Stores the state, then raises OnStateUpdatedEvent.
    virtual void SetState(State newState);

    void HandleIntCurrencyChange(CurrencyChange<int> change) override;
    void HandleDoubleCurrencyChange(CurrencyChange<double> change) override;

    // The red flash and shake of a lacking currency; restarts from the true colours when repeated.
    // Without both the image and the text only the running flash is completed.
    void PlayNotEnoughCurrency();

    // The listener of the badge's timer (none: no badge); the slot follows its state.
    TimerListener* GetTimerListener() const { return _timerListener.get(); }
    void SetTimerListener(std::shared_ptr<TimerListener> listener);
    // Gives the listener up, unsubscribed, and clears it.
    std::shared_ptr<TimerListener> TakeTimerListener();

    template <class V>
    void Fields(V& v) {
        CurrencyOverlayItem::Fields(v);
        v("_animationTarget", _animationTarget);
        v("_animatedLayout", _animatedLayout);
        v("currencyImage", currencyImage);
        v("currencyText", currencyText);
        v("DelayAfterRequired", DelayAfterRequired);
        v("DelayAfterChunks", DelayAfterChunks);
        v("_notificationToggle", _notificationToggle);
        v("NotifyWhenTimerActive", NotifyWhenTimerActive);
        v("_timeToNextRegenTick", _timeToNextRegenTick);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsNeeded() const { return _isRequested || _isAnimatingAddedChunks || _isAnimatingSpentChunks; }
    void UpdateState();
    void AnimateIn();
    void StartHideDelay(float delay);
    void StopHideDelay();
    engine::Routine HideAfter(float delay);
    void SetIsAnimatingAddedChunks(bool value);
    void SetIsAnimatingSpentChunks(bool value);
    void OnTimerStateChanged(TimerState state);
    void RefreshBadge();

    int _currentAddedAnimations = 0;
    int _currentSpentAnimations = 0;
    engine::RoutineHandle _animateOutDelayRoutine;
    bool _isRequested = false;
    bool _isAnimatingAddedChunks = false;
    bool _isAnimatingSpentChunks = false;
    // Real time; none yet, so that a slot whose chunks never flew waits only DelayAfterRequired.
    float _chunksAnimationFinished = -std::numeric_limits<float>::infinity();
    State _currentState = State::Hidden;
    std::shared_ptr<TimerListener> _timerListener;
};

} // namespace quarnis
