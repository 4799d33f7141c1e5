#pragma once
// Shakes a display whenever the currency controller on its object reports a change: a rotation punch
// joined with a position punch in a direction drawn within PunchPositionAngle (degrees from up). Each
// change jumps the running punch to its end first; disabling does the same and puts the transform
// back at its local origin without rotation. Without a controller or a transform it does nothing.

#include "economy/ui/ACurrencyController.h"

#include "core/data/MinMaxPair.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace quarnis {

class CurrencyDisplayPunch : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Transform> AnimatedTransform;
    float PunchRotationDuration = 0.3f;
    engine::Vector3 PunchRotationAngle{0.0f, 0.0f, 3.0f};
    int PunchRotationVibrato = 10;
    float PunchRotationElasticity = 1.0f;
    float PunchPositionDuration = 0.2f;
    float PunchPositionStrength = 0.1f;
    int PunchPositionVibrato = 10;
    float PunchPositionElasticity = 1.0f;
    Vanto::DataStructures::MinMax::MinMaxPair PunchPositionAngle{-45.0f, -10.0f};

    // The punch of the last change; inactive when none runs.
    const platform::tween::Sequence& RunningSequence() const { return _sequence; }

    template <class V>
    void Fields(V& v) {
        v("AnimatedTransform", AnimatedTransform);
        v("PunchRotationDuration", PunchRotationDuration);
        v("PunchRotationAngle", PunchRotationAngle);
        v("PunchRotationVibrato", PunchRotationVibrato);
        v("PunchRotationElasticity", PunchRotationElasticity);
        v("PunchPositionDuration", PunchPositionDuration);
        v("PunchPositionStrength", PunchPositionStrength);
        v("PunchPositionVibrato", PunchPositionVibrato);
        v("PunchPositionElasticity", PunchPositionElasticity);
        v("PunchPositionAngle", PunchPositionAngle);
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCurrencyChange(ACurrencyController* controller);
    void StopSequence();
    ACurrencyController::ControllerSignal::Callback Listener() {
        return ACurrencyController::ControllerSignal::Callback::Bind(this, &CurrencyDisplayPunch::OnCurrencyChange);
    }

    engine::Ref<ACurrencyController> _controller;
    platform::tween::Sequence _sequence;
};

} // namespace quarnis
