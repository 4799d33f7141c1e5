#pragma once
// A unit of the room's furniture that hurts by touch: never targetable, it alternates between a
// passive and an active look driven by its animation (changing its physics layer with it), and starts
// late by a fraction of its cycle so that a room's traps run out of step.

#include "combat/units/Unit.h"
#include "combat/units/UnitDisableBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

class Trap : public Unit {
public:
    float TotalDelayedStart() const override { return BaseStartDelay() + approxCycleDuration * cycleOffset; }
    bool CanBeTargeted() const override { return false; }
    void SetCanBeTargeted(bool) override {}
    void OnLevelCleared() override;
    void Explode() override;

    float CycleOffset() const { return cycleOffset; }
    void SetCycleOffset(float offset) { cycleOffset = offset; }
    int DefaultLayer() const { return defaultLayer; }
    // With a passive layer, the trap object takes its authored layer while active and the passive
    // one otherwise; a passive layer of 0 never changes the layer.
    void SetVisualAsActive(bool active);

    engine::Ref<UnitDisableBehaviour> disableBehaviour;
    float approxCycleDuration = 0.0f;
    float cycleOffset = 0.0f;
    int passiveLayer = 0;

    template <class V>
    void Fields(V& v) {
        Unit::Fields(v);
        v("disableBehaviour", disableBehaviour);
        v("approxCycleDuration", approxCycleDuration);
        v("cycleOffset", cycleOffset);
        v("passiveLayer", passiveLayer);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int defaultLayer = 0;
};

} // namespace quarnis
