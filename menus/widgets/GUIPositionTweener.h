#pragma once
// Flies a UI element to a target position, swelling on the way: from its start the element eases
// (in and out, cubic) towards the target in viewport coordinates over Duration seconds of unscaled
// time, its scale rising by ScaleIncrease at mid-flight and back at arrival. Delay waits off-screen
// first; WaitForSecondsAfterReachingDestination waits off-screen after arrival, before the finished
// signal. A target changed during the flight bends the flight towards it. Positions convert through
// the first enabled camera, or pass through unchanged when there is none.

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class GUIPositionTweener : public engine::ScriptBehaviour {
public:
    float Duration = 0.5f;
    float ScaleIncrease = 0.5f;
    float WaitForSecondsAfterReachingDestination = 0.0f;
    float Delay = 0.0f;

    // Adds a tweener to the element, aimed at a world position; null for a null element.
    static GUIPositionTweener* Tween(engine::RectTransform* rectTransform, engine::Vector3 targetPositionInScreenSpace,
                                     float duration, float scaleIncrease, float waitForSecondsAfterReachingDestination);
    // The eased share of the flight after `timer` of `duration` seconds: 0, 0.5 at mid-flight, 1.
    static float EasedProgress(float timer, float duration);
    static engine::Vector3 WorldToViewport(engine::Vector3 world);
    static engine::Vector3 ViewportToWorld(engine::Vector3 viewport);

    engine::Vector3 TargetPosInViewport() const { return _targetPosInViewport; }
    void SetTargetPosInViewport(engine::Vector3 target) { _targetPosInViewport = target; }
    engine::Vector3 TargetPosInScreenSpace() const { return ViewportToWorld(_targetPosInViewport); }
    void SetTargetPosInScreenSpace(engine::Vector3 world) { _targetPosInViewport = WorldToViewport(world); }
    base::signals::Signal<>& SignalOnDestinationReached() { return _signalOnDestinationReached; }
    base::signals::Signal<>& SignalOnFinished() { return _signalOnFinished; }
    void SetElement(engine::RectTransform* element) { _rectTransform = element; }

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration);
        v("ScaleIncrease", ScaleIncrease);
        v("WaitForSecondsAfterReachingDestination", WaitForSecondsAfterReachingDestination);
        v("Delay", Delay);
        v("_rectTransform", _rectTransform);
    }

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { Idle, Delaying, Flying, Arrived, Waiting, Done };

    // One frame of flight, or the arrival once the time is up.
    void BeginFlight();
    void Fly();
    void Arrive();
    void Finish();
    void MoveTo(engine::Vector3 viewport);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector3 _targetPosInViewport;
    engine::Vector3 _currentPosInViewport;
    engine::Vector3 _startingScale{1.0f, 1.0f, 1.0f};
    base::signals::Signal<> _signalOnDestinationReached;
    base::signals::Signal<> _signalOnFinished;
    Phase _phase = Phase::Idle;
    float _timer = 0.0f;
    float _lastEased = 0.0f;
    float _remaining = 0.0f;
    // Start ran this frame: the flight moves on from the next one.
    bool _justStarted = false;
};

} // namespace quarnis
