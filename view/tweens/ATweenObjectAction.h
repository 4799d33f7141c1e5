#pragma once
// The base of the object actions: designer records that each build one tween of one property of one
// kind of engine object, with the timing and easing settings every action shares. The generic form
// ATweenObjectActionOf<T> (T the engine type animated) tests the target's kind and applies the
// settings; each action only says how its tween is made.

#include "base/runtime/TypeInfo.h"
#include "engine/render/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "view/tweens/EaseType.h"

#include <string>

namespace engine {
class Object;
}

namespace quarnis {

class ATweenObjectAction {
public:
    virtual ~ATweenObjectAction() = default;

    // The engine type it animates.
    virtual const base::runtime::TypeInfo* TargetType() const = 0;
    // Builds a new tween for the target: false, and no tween, when the target is not of its kind.
    virtual bool TryGetTween(engine::Object* target, platform::tween::Tween& tween) const = 0;
    virtual bool IsValidFor(const engine::Object* target) const = 0;
    // Whether its target type is assignable from the type.
    virtual bool IsValidFor(const base::runtime::TypeInfo* type) const = 0;
    // The class name without "TweenAction", split into words: "Transform Move".
    virtual std::string ToString() const;

    float Delay() const { return _Delay; }
    float Duration() const { return _Duration; }

    template <class V>
    void Fields(V& v) {
        v("_Delay", _Delay);
        v("_Duration", _Duration);
        v("_EaseType", _EaseType);
        v("_Ease", _Ease);
        v("_Curve", _Curve);
        v("_Amplitude", _Amplitude);
        v("_Period", _Period);
        v("_Overshoot", _Overshoot);
        v("_Count", _Count);
        v("_Power", _Power);
    }

    // Setters for code that builds actions (tests, tools), as data would.
    void SetDelay(float seconds) { _Delay = seconds; }
    void SetDuration(float seconds) { _Duration = seconds; }
    void SetEase(platform::tween::Ease ease) { _Ease = ease; }
    void SetEaseType(EaseType type) { _EaseType = type; }
    void SetCurve(engine::AnimationCurve curve) { _Curve = std::move(curve); }
    void SetElasticity(float amplitude, float period) {
        _Amplitude = amplitude;
        _Period = period;
    }
    void SetOvershoot(float overshoot) { _Overshoot = overshoot; }
    void SetFlash(int count, float power) {
        _Count = count;
        _Power = power;
    }

protected:
    ATweenObjectAction();

    // Sets the ease (unless the duration is 0) and the start delay on a tween just built.
    void ApplySettings(platform::tween::Tween& tween) const;

    float _Delay = 0.0f;
    float _Duration = 1.0f;
    EaseType _EaseType = EaseType::Ease;
    platform::tween::Ease _Ease = platform::tween::Ease::Linear;
    engine::AnimationCurve _Curve;
    float _Amplitude = 1.70158f;
    float _Period = 0.0f;
    float _Overshoot = 1.70158f;
    int _Count = 1;
    float _Power = 0.0f;
};

} // namespace quarnis
