#pragma once
// A visible countdown of whole seconds on real time, so that it runs while the game's time scale is 0:
// shows each new number with a tick and a punch of its scale, and calls back once when it reaches 0.

#include "view/behaviours/AViewBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class CountdownController : public AViewBehaviour {
public:
    using Callback = base::runtime::Delegate<void()>;

    static constexpr float StayVisibleTimeOnExpire = 0.5f;
    static constexpr float PunchScale = 1.2f;
    static constexpr float PunchHalfTime = 0.15f;

    // Punched on every change of the number shown.
    engine::Ref<engine::Transform> _scaleAnim;
    engine::Ref<engine::Text> _countdownDisplay;
    // No counting while the view is hidden.
    bool _pauseWhenHidden = true;
    // Fade the group in and out instead of switching the object on and off.
    bool _fadeOnStartAndEnd = false;
    engine::Ref<engine::CanvasGroup> _fadeGroup;
    float _fadeTime = 0.3f;

    // Shows the countdown at once with `seconds`; `callbackOnExpired` is called once when it reaches 0.
    void StartCountdown(int seconds, Callback callbackOnExpired);
    // Hides it at once without calling back.
    void StopCountdown();
    // No callback, nothing left, not running.
    void Reset();
    void SetVisible(bool active, float delay);

    bool IsRunning() const { return _isRunning; }
    float RemainingTime() const { return _remainingTime; }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_scaleAnim", _scaleAnim);
        v("_countdownDisplay", _countdownDisplay);
        v("_pauseWhenHidden", _pauseWhenHidden);
        v("_fadeOnStartAndEnd", _fadeOnStartAndEnd);
        v("_fadeGroup", _fadeGroup);
        v("_fadeTime", _fadeTime);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshDisplay();
    void Expire();
    void KillFade();

    Callback _callbackOnExpired;
    int _displayedTime = 0;
    bool _isRunning = false;
    float _remainingTime = 0.0f;
    platform::tween::Tween _fadeTween;
};

} // namespace quarnis
