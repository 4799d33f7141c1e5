/*
 * Counts down on unscaled time in Update and drives the number, tick, punch and fade from the time
 * left. StartCountdown sets the state, RefreshDisplay acts when the rounded-up number changes, and
 * Expire clears the state before calling back. With fading on, the fade tween is also a gate: no
 * time is counted while it is active.
 */
#include "runs/levels/CountdownController.h"

#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(CountdownController, "Quarnis.CountdownController", "Quarnis", AViewBehaviour);

using platform::tween::Ease;
using platform::tween::Tweens;

void CountdownController::StartCountdown(int seconds, Callback callbackOnExpired) {
    SetVisible(true, 0.0f);
    _callbackOnExpired = std::move(callbackOnExpired);
    _isRunning = true;
    _remainingTime = static_cast<float>(seconds);
    RefreshDisplay();
}

void CountdownController::StopCountdown() {
    _remainingTime = 0.0f;
    _isRunning = false;
    _callbackOnExpired = {};
    SetVisible(false, 0.0f);
}

void CountdownController::Reset() {
    _callbackOnExpired = {};
    _remainingTime = 0.0f;
    _isRunning = false;
}

void CountdownController::Update() {
    AViewBehaviour::Update();
    // With a fade group and a fade of 0.3 s, a first number of 3 therefore stays for about 1.3 s.
    if (!_isRunning || (_pauseWhenHidden && !IsVisible()) || _fadeTween.IsActive()) return;
    _remainingTime = std::max(_remainingTime - engine::Time::UnscaledDeltaTime(), 0.0f);
    RefreshDisplay();
    if (_remainingTime <= 0.0f) Expire();
}

void CountdownController::RefreshDisplay() {
    // Rounded up, so 2.4 s left shows 3, and 0 appears when no time is left.
    const int shown = static_cast<int>(std::ceil(_remainingTime));
    if (shown == _displayedTime) return;
    if (SoundModel* sounds = SoundModel::Instance()) engine::SoundMiddleware::PlaySoundOnce(sounds->TimeTick);
    if (engine::Text* display = _countdownDisplay.Get()) display->SetText(std::to_string(shown));
    _displayedTime = shown;
    engine::Transform* scaled = _scaleAnim.Get();
    if (scaled == nullptr) return;
    // Ends a punch still running, so that the new one does not start from a half-grown scale.
    Tweens::Complete(scaled);
    platform::tween::Tween grow = platform::tween::TransformTweens::Scale(scaled, PunchScale, PunchHalfTime);
    grow.SetEase(Ease::OutSine);
    platform::tween::Tween shrink = platform::tween::TransformTweens::Scale(scaled, 1.0f, PunchHalfTime);
    shrink.SetEase(Ease::InSine);
    platform::tween::Sequence punch = Tweens::NewSequence();
    // The target is what lets Complete find this punch at the next change.
    punch.Append(grow).Append(shrink).SetTarget(scaled).SetUpdate(true);
}

void CountdownController::Expire() {
    // Taken first: the callback may start the next countdown.
    Callback callback = std::move(_callbackOnExpired);
    _callbackOnExpired = {};
    _remainingTime = 0.0f;
    _isRunning = false;
    // Hiding comes before the callback: a countdown started there kills this fade and shows the
    // view again, while the opposite order would fade out the new countdown.
    if (_fadeOnStartAndEnd) SetVisible(false, StayVisibleTimeOnExpire);
    if (callback) callback();
}

void CountdownController::KillFade() {
    if (_fadeTween.IsActive()) _fadeTween.Kill();
    _fadeTween = {};
}

void CountdownController::SetVisible(bool active, float delay) {
    engine::SceneObject* object = GetSceneObject();
    if (!_fadeOnStartAndEnd) {
        object->SetActive(active);
        return;
    }
    // An earlier fade-out left running would switch the object off after it had been shown again.
    KillFade();
    engine::CanvasGroup* group = _fadeGroup.Get();
    if (active) object->SetActive(true);
    if (group == nullptr) {
        if (!active) object->SetActive(false);
        return;
    }
    _fadeTween = platform::tween::CanvasGroupTweens::Fade(group, active ? 1.0f : 0.0f, _fadeTime);
    _fadeTween.SetDelay(delay).SetUpdate(true).SetTarget(this);
    if (!active) {
        // Held as a Ref because the object may be gone when the fade completes.
        engine::Ref<engine::SceneObject> hidden(object);
        _fadeTween.OnComplete([hidden] {
            if (engine::SceneObject* target = hidden.Get()) target->SetActive(false);
        });
    }
}

void CountdownController::OnDestroy() {
    KillFade();
    AViewBehaviour::OnDestroy();
}

} // namespace quarnis
