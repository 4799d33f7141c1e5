/*
 * Draws a shield value with three overlaid fills. UpdateBar compares the new fill with the last
 * one shown: a rise shows the heal fill at once and lets the main fill catch up, a loss drops the
 * main fill at once and lets the damage fill run down after it. When the shield is empty, the
 * switch to the health bar waits for that run to end.
 */
#include "combat/units/ManaBar.h"

#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"

#include <algorithm>
#include <cmath>

namespace quarnis {
namespace {

void SetFill(engine::Image* image, float fill) {
    if (image != nullptr) image->SetFillAmount(fill);
}

float FillOf(const engine::Image* image) { return image != nullptr ? image->FillAmount() : 0.0f; }

} // namespace

void ManaBar::StopTweens() {
    if (_mainTween.IsActive()) _mainTween.Kill();
    if (_damageTween.IsActive()) _damageTween.Kill();
}

void ManaBar::ShowHealthInstead() {
    // Also reached while the bar's object is being switched off: it is not switched again.
    if (engine::SceneObject* shield = ManaBarGO(); shield != nullptr && shield->ActiveSelf()) shield->SetActive(false);
    if (engine::SceneObject* health = HealthBarGO.Get()) health->SetActive(true);
}

void ManaBar::UpdateBar(float value) {
    StopTweens();
    const float fill = max == 0.0f ? 1.0f : value / max;
    engine::Image* mainFill = MainFill.Get();
    engine::Image* damageFill = DamageFill.Get();
    engine::Image* healFill = HealFill.Get();
    const float last = _lastShownFill;
    // -1 means that nothing has been shown yet, so the first value appears without animation.
    if (std::abs(last + 1.0f) <= 0.01f) {
        SetFill(damageFill, 0.0f);
        SetFill(healFill, 0.0f);
        SetFill(mainFill, fill);
        if (value == 0.0f) ShowHealthInstead();
    } else if (last < fill) {
        SetFill(damageFill, 0.0f);
        SetFill(mainFill, last);
        SetFill(healFill, fill);
        if (mainFill != nullptr)
            _mainTween = platform::tween::GraphicTweens::FillAmount(mainFill, fill, TweenDuration).SetDelay(TweenDelay);
    } else if (last > fill) {
        SetFill(healFill, 0.0f);
        // Quick hits share one strip: going from 1.0 to 0.7 and to 0.5 before the tween moves
        // keeps the strip at 1.0, and it then runs down to 0.5.
        SetFill(damageFill, std::max(FillOf(damageFill), last));
        SetFill(mainFill, fill);
        const bool empty = value == 0.0f;
        if (damageFill != nullptr) {
            _damageTween =
                platform::tween::GraphicTweens::FillAmount(damageFill, fill, TweenDuration).SetDelay(TweenDelay);
            if (empty) _damageTween.OnComplete([this] { ShowHealthInstead(); });
        } else if (empty) {
            ShowHealthInstead();
        }
    }
    _lastShownFill = fill;
}

void ManaBar::OnDisable() {
    // Unlike StopTweens, this completes the tweens, so an emptied shield still hands over to the
    // health bar.
    if (_mainTween.IsActive()) _mainTween.Kill(true);
    if (_damageTween.IsActive()) _damageTween.Kill(true);
}

} // namespace quarnis
