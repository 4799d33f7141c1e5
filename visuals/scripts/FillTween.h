#pragma once
// Tweens a UI image's fill amount toward a target after a delay, over a time in proportion to the
// distance (tweenTime for the whole range), writing an optional progress label through a formatter
// and signalling every step and the end. A new fill replaces a playing one without its end; a paused
// one stays paused beside it.

#include "core/data/ProgressTextFormatter.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

class FillTween : public engine::ScriptBehaviour {
public:
    platform::tween::Ease easeType = platform::tween::Ease::Linear;
    float tweenTime = 2.0f;
    float startDelay = 0.5f;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressFill;
    base::signals::Signal<float> OnUpdate;
    base::signals::Signal<> OnComplete;

    platform::tween::Ease EaseType() const { return easeType; }
    virtual void UpdateFill(float value);
    float CurrentValue() const { return ProgressFillAmount(); }
    float ProgressFillAmount() const;
    // At once, clamped to 0..1; the label follows when a formatter is set.
    void SetProgressFillAmount(float amount);
    // None without a label.
    std::string ProgressText() const;
    void SetProgressText(std::string text);
    void SetProgressTextFormatter(ProgressTextFormatter progressTextFormatter) {
        _progressTextFormatter = std::move(progressTextFormatter);
    }
    bool IsPlaying() const { return _tweener.IsActive() && _tweener.IsPlaying(); }
    void Pause();
    void Play();

    template <class V>
    void Fields(V& v) {
        v("easeType", easeType);
        v("tweenTime", tweenTime);
        v("startDelay", startDelay);
        v("progressText", progressText);
        v("progressFill", progressFill);
    }

protected:
    // Derived components call it first.
    void Awake() override;
    virtual void OnStartInternal() {}
    virtual void OnUpdateInternal();
    virtual void OnCompleteInternal();

    platform::tween::Tween _tweener;
    float _currentTweenEndValue = 0.0f;
    ProgressTextFormatter _progressTextFormatter;
};

} // namespace quarnis
