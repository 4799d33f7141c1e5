/*
 * A small state machine: Start records the element's position and scale and enters the delay or
 * the flight, and Update moves it through arrival and the optional wait to Done. The flight is
 * computed in viewport coordinates and converted back to world at each move. Both signals are
 * dispatched after the phase has changed, so a listener runs with the new phase already set.
 */
#include "menus/widgets/GUIPositionTweener.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(GUIPositionTweener, "Quarnis.GUIPositionTweener", "Quarnis", engine::ScriptBehaviour);

namespace {
// Off-screen, beyond the viewport's upper right corner.
const engine::Vector3 kOffScreen{2.0f, 2.0f, 0.0f};

// The vector is shared by all callers and refilled on each call, so the returned pointer is
// fetched anew for each conversion rather than kept.
const engine::Camera* FirstCamera() {
    // Kept between calls, so that a frame of flight allocates nothing.
    static std::vector<engine::Camera*> cameras;
    engine::Camera::GetAllCameras(cameras);
    return cameras.empty() || cameras.front()->IsDestroyed() ? nullptr : cameras.front();
}
} // namespace

engine::Vector3 GUIPositionTweener::WorldToViewport(engine::Vector3 world) {
    const engine::Camera* camera = FirstCamera();
    return camera ? camera->WorldToViewportPoint(world) : world;
}

engine::Vector3 GUIPositionTweener::ViewportToWorld(engine::Vector3 viewport) {
    const engine::Camera* camera = FirstCamera();
    return camera ? camera->ViewportToWorldPoint(viewport) : viewport;
}

GUIPositionTweener* GUIPositionTweener::Tween(engine::RectTransform* rectTransform,
                                              engine::Vector3 targetPositionInScreenSpace, float duration,
                                              float scaleIncrease, float waitForSecondsAfterReachingDestination) {
    if (!rectTransform) return nullptr;
    auto* tweener = rectTransform->GetSceneObject()->AddComponent<GUIPositionTweener>();
    tweener->_rectTransform = rectTransform;
    tweener->Duration = duration;
    tweener->ScaleIncrease = scaleIncrease;
    tweener->WaitForSecondsAfterReachingDestination = waitForSecondsAfterReachingDestination;
    // The target is converted with the camera of this moment and kept in viewport coordinates, so
    // it holds its place in the view if the camera moves later. Delay is not a parameter and keeps
    // its default of 0.
    tweener->SetTargetPosInScreenSpace(targetPositionInScreenSpace);
    return tweener;
}

// Maps the time to s from -1 to 1 and cubes it: a quarter of the way s is -0.5 and the result (1 -
// 0.125) / 2 = 0.4375. A duration of zero or less counts as complete, which also avoids the
// division.
float GUIPositionTweener::EasedProgress(float timer, float duration) {
    if (duration <= 0.0f) return 1.0f;
    const float s = 2.0f * timer / duration - 1.0f;
    return (1.0f + s * s * s) / 2.0f;
}

void GUIPositionTweener::MoveTo(engine::Vector3 viewport) {
    if (engine::RectTransform* element = _rectTransform.Get()) element->SetPosition(ViewportToWorld(viewport));
}

void GUIPositionTweener::Start() {
    if (!_rectTransform.Get()) _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    engine::RectTransform* element = _rectTransform.Get();
    // Without an element the phase stays Idle, and Update does nothing.
    if (!element) return;
    // Must be read before the delay moves the element off-screen; the flight starts from this
    // stored position, not from where the element then is.
    _currentPosInViewport = WorldToViewport(element->Position());
    _startingScale = element->LocalScale();
    _justStarted = true;
    if (Delay > 0.0f) {
        MoveTo(kOffScreen);
        _remaining = Delay;
        _phase = Phase::Delaying;
        return;
    }
    _phase = Phase::Flying;
    BeginFlight();
}

void GUIPositionTweener::BeginFlight() {
    // With a Duration of zero the element arrives at once, even from within Start.
    if (_timer < Duration) {
        Fly();
    } else {
        Arrive();
    }
}

void GUIPositionTweener::Fly() {
    const float eased = EasedProgress(_timer, Duration);
    // The share of the remaining distance to cover now, which lets a changed target take effect
    // without a jump. Going from 0.4375 to 0.5 covers 0.0625 / 0.5625, about 0.11 of what is left.
    // The test for 1 avoids dividing by zero.
    const float step = _lastEased >= 1.0f ? 1.0f : std::clamp((eased - _lastEased) / (1.0f - _lastEased), 0.0f, 1.0f);
    _currentPosInViewport += (_targetPosInViewport - _currentPosInViewport) * step;
    MoveTo(_currentPosInViewport);
    const float half = Duration / 2.0f;
    // A parabola that is 0 at both ends and 1 at mid-flight; a quarter of the way it is 1 - 0.25 =
    // 0.75, so a ScaleIncrease of 0.5 adds 0.375 to each axis.
    const float swell = half > 0.0f ? 1.0f - (_timer - half) * (_timer - half) / (half * half) : 0.0f;
    const float scale = ScaleIncrease * swell;
    if (engine::RectTransform* element = _rectTransform.Get()) {
        element->SetLocalScale(_startingScale + engine::Vector3{scale, scale, scale});
    }
    _lastEased = eased;
}

void GUIPositionTweener::Arrive() {
    // Sets the exact target and the starting scale, so no rounding or swell is left from the last
    // flight frame.
    _currentPosInViewport = _targetPosInViewport;
    MoveTo(_targetPosInViewport);
    if (engine::RectTransform* element = _rectTransform.Get()) element->SetLocalScale(_startingScale);
    _phase = Phase::Arrived;
    _signalOnDestinationReached.Dispatch();
}

void GUIPositionTweener::Finish() {
    _phase = Phase::Done;
    _signalOnFinished.Dispatch();
}

void GUIPositionTweener::Update() {
    if (_justStarted) {
        _justStarted = false;
        return;
    }
    const float dt = engine::Time::UnscaledDeltaTime();
    switch (_phase) {
    case Phase::Delaying:
        _remaining -= dt;
        if (_remaining > 0.0f) return;
        _phase = Phase::Flying;
        BeginFlight();
        return;
    case Phase::Flying:
        _timer += dt;
        BeginFlight();
        return;
    // Handled one update after arrival, so the element is left at its target until then and the
    // two signals never fire in the same call.
    case Phase::Arrived:
        if (WaitForSecondsAfterReachingDestination > 0.0f) {
            MoveTo(kOffScreen);
            _remaining = WaitForSecondsAfterReachingDestination;
            _phase = Phase::Waiting;
        } else {
            Finish();
        }
        return;
    case Phase::Waiting:
        _remaining -= dt;
        if (_remaining <= 0.0f) Finish();
        return;
    case Phase::Idle:
    case Phase::Done: return;
    }
}

} // namespace quarnis
