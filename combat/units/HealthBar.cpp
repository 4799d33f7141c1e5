/*
 * Turns health values into three image fills, choosing between first show, gain and loss by
 * comparing the new fill with _lastShownFill. Tweens move the lagging fill afterwards, and
 * OnDisable ends them with the bar.
 */
#include "combat/units/HealthBar.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace quarnis {
namespace {

void SetFill(engine::Image* image, float fill) {
    if (image != nullptr) image->SetFillAmount(fill);
}

float FillOf(const engine::Image* image) { return image != nullptr ? image->FillAmount() : 0.0f; }

} // namespace

void HealthBar::UpdateBar(float, float, float) { throw std::bad_cast(); }

void HealthBar::UpdateLvlProgress(const EventOnExperienceChanged&) { throw std::bad_cast(); }

void HealthBar::FinishTweens() {
    if (_mainTween.IsActive()) _mainTween.Kill(true);
    if (_damageTween.IsActive()) _damageTween.Kill(true);
}

void HealthBar::UpdateBar(float max, float current) {
    // Running tweens end first, or they would go on writing over the fills set below.
    FinishTweens();
    // A maximum of about zero shows a full bar and avoids the division.
    const float fill = std::abs(max) <= 0.001f ? 1.0f : current / max;
    engine::Image* mainFill = MainFill.Get();
    engine::Image* damageFill = DamageFill.Get();
    engine::Image* healFill = HealFill.Get();
    const float last = _lastShownFill;
    // The starting value -1 marks a bar never shown, so its first fill appears without a tween.
    if (std::abs(last + 1.0f) <= 0.01f) {
        SetFill(damageFill, 0.0f);
        SetFill(healFill, 0.0f);
        SetFill(mainFill, fill);
    } else if (last < fill) {
        // Going from 0.4 to 0.7, the heal fill jumps to 0.7 while the main fill waits 0.15 seconds
        // at 0.4, then rises.
        SetFill(damageFill, 0.0f);
        SetFill(mainFill, last);
        SetFill(healFill, fill);
        if (mainFill != nullptr)
            _mainTween = platform::tween::GraphicTweens::FillAmount(mainFill, fill, TweenDuration)
                             .SetDelay(TweenDelay)
                             .SetEase(platform::tween::Ease::OutQuad);
    } else if (last > fill) {
        SetFill(healFill, 0.0f);
        // Going from 0.8 to 0.5, the main fill drops at once and the damage fill shrinks from at
        // least 0.8. An unchanged fill takes no branch.
        SetFill(damageFill, std::max(FillOf(damageFill), last));
        SetFill(mainFill, fill);
        if (damageFill != nullptr)
            _damageTween =
                platform::tween::GraphicTweens::FillAmount(damageFill, fill, TweenDuration).SetDelay(TweenDelay);
    }
    _lastShownFill = fill;
}

void HealthBar::OnDisable() { FinishTweens(); }

void HealthBar::LateUpdate() { GetTransform()->SetRotation(engine::Quaternion::Identity()); }

} // namespace quarnis
