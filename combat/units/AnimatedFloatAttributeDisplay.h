#pragma once
// A float stat display that counts to each new value: the number runs from the shown value to the new
// one in the counting colour (up or down), the scale root pulses, and the text rests in its default
// colour and scale 1 at the end. Showing never animates: a change while hidden is shown at once.
// A shown value of exactly -1 means nothing shown yet, so the display jumps there without counting.

#include "combat/units/FloatAttributeDisplay.h"

#include "view/transitions/TransitionEase.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/DataCheck.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <limits>

namespace quarnis {

class AnimatedFloatAttributeDisplay : public FloatAttributeDisplay {
public:
    float tweenDuration = 1.5f;
    platform::tween::Ease valueEase = platform::tween::Ease::OutCubic;
    engine::Color defaultColorText = engine::Color::White();
    engine::Color tweeningUpColorText = engine::Color::Green();
    engine::Color tweeningDownColorText = engine::Color::Red();
    engine::Ref<engine::Transform> scaleRoot;
    float animatingScale = 1.3f;
    float scaleTweenTime = 0.1f;
    platform::tween::Ease scaleInEase = platform::tween::Ease::OutQuad;
    platform::tween::Ease scaleOutEase = platform::tween::Ease::InQuad;

    float CurrentDisplayValue() const { return _currentDisplayValue; }
    bool IsAnimating() const { return _tweener.IsActive(); }

    void RefreshValue() override;

    template <class V>
    void Fields(V& v) {
        FloatAttributeDisplay::Fields(v);
        v("tweenDuration", tweenDuration);
        v("valueEase", valueEase);
        v("defaultColorText", defaultColorText);
        v("tweeningUpColorText", tweeningUpColorText);
        v("tweeningDownColorText", tweeningDownColorText);
        v("scaleRoot", scaleRoot);
        v("animatingScale", animatingScale);
        v("scaleTweenTime", scaleTweenTime);
        v("scaleInEase", scaleInEase);
        v("scaleOutEase", scaleOutEase);
        CheckEaseField(v, "valueEase", valueEase);
        CheckEaseField(v, "scaleInEase", scaleInEase);
        CheckEaseField(v, "scaleOutEase", scaleOutEase);
        // The tweens refuse negative times when they are built; refused here, the data names the field.
        if (!(tweenDuration >= 0.0f && tweenDuration < kInfinity))
            engine::RefuseData(v, "tweenDuration", "not a finite time of 0 or more");
        if (!(scaleTweenTime >= 0.0f && scaleTweenTime < kInfinity))
            engine::RefuseData(v, "scaleTweenTime", "not a finite time of 0 or more");
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    void KillAnimation();
    void SetScale(float scale);
    // A display with a text needs a scale root; without one it counts without the pulse and says so
    // once.
    engine::Transform* ScaleRootOrReport();

    float _currentDisplayValue = -1.0f;
    platform::tween::Sequence _tweener;
    bool _missingScaleRootReported = false;
};

} // namespace quarnis
