/*
 * Drives an image's fill through a tween held in _tweener, with a label that follows it.
 * UpdateFill starts the tween, whose callbacks go through the virtual On...Internal methods, so
 * derived components can add to the start, each step and the end. The fill is read back from the
 * image and not stored here, and a missing image or label is tolerated throughout.
 */
#include "visuals/scripts/FillTween.h"

#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(FillTween, "Quarnis.FillTween", "Quarnis", engine::ScriptBehaviour);

void FillTween::Awake() {
    if (engine::Image* image = progressFill.Get()) image->SetFillAmount(0.0f);
    if (engine::Text* text = progressText.Get()) text->SetText("");
}

float FillTween::ProgressFillAmount() const {
    const engine::Image* image = progressFill.Get();
    return image ? image->FillAmount() : 0.0f;
}

// Sets the image directly: it neither stops a running tween nor dispatches OnUpdate.
void FillTween::SetProgressFillAmount(float amount) {
    engine::Image* image = progressFill.Get();
    if (!image) return;
    image->SetFillAmount(engine::Mathf::Clamp01(amount));
    // The label is formatted from the clamped fill, so an amount of 1.4 is shown as 1.
    if (_progressTextFormatter && progressText.IsAlive()) SetProgressText(_progressTextFormatter(image->FillAmount()));
}

std::string FillTween::ProgressText() const {
    const engine::Text* text = progressText.Get();
    return text ? text->GetText() : std::string();
}

void FillTween::SetProgressText(std::string value) {
    if (engine::Text* text = progressText.Get()) text->SetText(std::move(value));
}

void FillTween::Pause() {
    if (_tweener.IsActive()) _tweener.Pause();
}

void FillTween::Play() {
    if (_tweener.IsActive()) _tweener.Play();
}

void FillTween::UpdateFill(float value) {
    // Must come before _tweener is reassigned below, as the handle is the only hold on the old
    // tween.
    if (IsPlaying()) _tweener.Kill();
    value = engine::Mathf::Clamp01(value);
    // The time shrinks with the distance: with a tweenTime of 2, going from 0.25 to 0.75 takes 2 *
    // 0.5 = 1 second, plus the delay.
    const float duration = tweenTime * std::fabs(ProgressFillAmount() - value);
    _currentTweenEndValue = value;
    const engine::Ref<FillTween> self(this);
    // From here Pause, Play and IsPlaying refer to the new tween only.
    _tweener = platform::tween::Tweens::To<float>([self] { return self->ProgressFillAmount(); },
                                                  [self](float amount) {
                                                      if (engine::Image* image = self->progressFill.Get())
                                                          image->SetFillAmount(amount);
                                                  },
                                                  value, duration)
                   .SetDelay(startDelay)
                   .SetEase(easeType)
                   .SetTarget(this)
                   .OnStart([self] { self->OnStartInternal(); })
                   .OnUpdate([self] { self->OnUpdateInternal(); })
                   .OnComplete([self] { self->OnCompleteInternal(); });
}

// The label is written before the signal, so listeners already find the new text.
void FillTween::OnUpdateInternal() {
    if (_progressTextFormatter) SetProgressText(_progressTextFormatter(ProgressFillAmount()));
    OnUpdate.Dispatch(ProgressFillAmount());
}

void FillTween::OnCompleteInternal() { OnComplete.Dispatch(); }

} // namespace quarnis
