#pragma once
// A talent's information popup: its button shows it with a scale tween, and it hides itself a moment
// later. Every tap is announced first (ToggleButtonPressed), so that the screen can hide the others.

#include "view/behaviours/AViewBehaviour.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ToggleablePopup : public AViewBehaviour {
public:
    // Taps within this long after a tween began (beyond its duration) are ignored.
    static constexpr float ClickGuard = 0.3f;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> targetRoot;
    float tweenDuration = 0.2f;
    platform::tween::Ease showEase = platform::tween::Ease::OutQuad;
    platform::tween::Ease hideEase = platform::tween::Ease::InQuad;
    float hideDelay = 1.0f;
    bool allowManualHide = true;

    base::signals::Signal<ToggleablePopup*>& ToggleButtonPressed() { return _toggleButtonPressed; }

    bool CurrentStateEditor() const { return _currentState; }
    // Applies the state at once, forced.
    void SetCurrentStateEditor(bool state) { UpdateState(state, true, true); }
    bool CurrentState() const { return _currentState; }

    // The old button loses the click handling, the new one gets it.
    void SetButton(engine::Button* newButton);
    // Immediate: the root (de)activated and scaled at once. Otherwise, when forced or changed: the
    // scale tweened, a shown popup hiding itself after tweenDuration + hideDelay.
    void UpdateState(bool state, bool immediate, bool force);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("button", button);
        v("targetRoot", targetRoot);
        v("tweenDuration", tweenDuration);
        v("showEase", showEase);
        v("hideEase", hideEase);
        v("hideDelay", hideDelay);
        v("allowManualHide", allowManualHide);
    }

protected:
    void Awake() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ToggleablePopup::OnClick);
    }
    void OnClick();
    void StopTweens();

    bool _currentState = false;
    platform::tween::Tween _tweener;
    platform::tween::Tween _hideRoutine;
    // Scaled time at which the last tween began; negative before any.
    float _tweenStartedAt = -1.0f;
    base::signals::Signal<ToggleablePopup*> _toggleButtonPressed;
};

} // namespace quarnis
