/*
 * One looping sequence drives a single shared factor, _currentState, and Place turns it into a
 * position for each object. Awake must have recorded the resting places before the first show.
 */
#include "menus/widgets/MultipleObjectPulsatingController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(MultipleObjectPulsatingController, "Quarnis.MultipleObjectPulsatingController", "Quarnis",
                     AViewBehaviour);

void MultipleObjectPulsatingController::Awake() {
    AViewBehaviour::Awake();
    // Items without a target are dropped first, so the loop below can dereference each one.
    std::erase_if(objects, [](const PulsatingObjectItem& item) { return item.target.Get() == nullptr; });
    for (PulsatingObjectItem& item : objects) item.DefaultPosition = item.target.Get()->LocalPosition();
}

void MultipleObjectPulsatingController::OnShow() {
    AViewBehaviour::OnShow();
    // Ends any earlier sequence, so that showing twice does not leave two of them driving the same
    // factor.
    _sequence.Kill();
    _currentState = 1.0f;
    const float half = tweenTime / 2.0f;
    auto get = [this] { return _currentState; };
    auto set = [this](float value) { _currentState = value; };
    _sequence = platform::tween::Tweens::NewSequence();
    // The factor falls from 1 to 0 with outEase, bringing the objects to their recorded places,
    // then rises back with inEase.
    _sequence.Append(platform::tween::Tweens::To<float>(get, set, 0.0f, half).SetEase(outEase));
    _sequence.Append(platform::tween::Tweens::To<float>(get, set, 1.0f, half).SetEase(inEase));
    _sequence.SetLoops(-1);
    _sequence.OnUpdate([this] { Place(); });
    Place();
}

void MultipleObjectPulsatingController::OnHide() {
    AViewBehaviour::OnHide();
    _sequence.Kill();
}

void MultipleObjectPulsatingController::OnDestroy() {
    // The sequence's callbacks hold this object's pointer, so it is killed before the object goes.
    _sequence.Kill();
    AViewBehaviour::OnDestroy();
}

void MultipleObjectPulsatingController::Place() {
    for (const PulsatingObjectItem& item : objects) {
        engine::RectTransform* target = item.target.Get();
        if (target == nullptr) continue;
        // Positions are computed from the recorded place, not the current one, so repeated shows
        // do not drift. With distance 20, factor 0.5 and direction (0, 3), the offset is (0, 10).
        const engine::Vector2 along = item.direction.Normalized() * (distance * _currentState);
        target->SetLocalPosition(item.DefaultPosition + engine::Vector3{along.x, along.y, 0.0f});
    }
}

} // namespace quarnis
