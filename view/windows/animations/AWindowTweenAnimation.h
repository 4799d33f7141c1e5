#pragma once
// One animated property of a scene object, as designer data: a tween from the start look to the end
// look inside the time window `Duration` (Min is the start delay, Max the end time), eased by a curve
// or a library ease. Window animations play it forwards to open and backwards (from the end look, after
// `ReverseDelay`) to close.

#include "base/runtime/EnumReflection.h"
#include "core/data/MinMaxPair.h"
#include "engine/assets/Asset.h"
#include "engine/render/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace quarnis {

class AWindowTweenAnimation : public engine::Asset {
public:
    // Nested: the object actions have an ease switch of the same name with other values.
    enum class EaseType { Curve = 0, TweenEase = 1 };
    PLATFORM_REFLECT_NESTED_ENUM(EaseType, Curve, TweenEase);

    using MinMaxPair = Vanto::DataStructures::MinMax::MinMaxPair;
    using Callback = platform::tween::TweenCallback;

    MinMaxPair Duration{0.0f, 1.0f};
    float ReverseDelay = 0.0f;
    bool TimeScaleIndependent = false;
    EaseType OpenEaseType = EaseType::Curve;
    engine::AnimationCurve OpenCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::tween::Ease OpenEase = platform::tween::Ease::OutQuad;

    // From the start look to the end look; the callback (when given) runs on completion.
    virtual platform::tween::Tween Animate(engine::SceneObject* target, Callback onCompleteCallback, float timeScale);
    // Jumps to the end look and plays back to the start with the same ease; the callback (when given)
    // runs on arriving at the start. The reverse delay is not scaled.
    virtual platform::tween::Tween AnimateBack(engine::SceneObject* target, Callback onCompleteCallback,
                                               float timeScale);
    // The bare tween of the property toward its end look.
    virtual platform::tween::Tween Animate(engine::SceneObject* target, float duration) = 0;
    virtual void SetToStartState(engine::SceneObject* target) = 0;
    virtual void SetToEndState(engine::SceneObject* target) = 0;
    // The start look, then the tween with its scaled length, delay, ease and update kind.
    virtual platform::tween::Tween SetupAnimation(engine::SceneObject* target, float timeScale);

    // The tween's length and start delay for a time scale.
    float ScaledLength(float timeScale) const;
    float ScaledDelay(float timeScale) const;

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration);
        v("ReverseDelay", ReverseDelay);
        v("TimeScaleIndependent", TimeScaleIndependent);
        v("OpenEaseType", OpenEaseType);
        v("OpenCurve", OpenCurve);
        v("OpenEase", OpenEase);
    }

protected:
    AWindowTweenAnimation() = default;
};

} // namespace quarnis
