#pragma once
// An action that runs a routine of its subclass, one step per update, and completes when the routine
// has no further step. What the routine awaits is ignored: each step takes exactly one update.

#include "view/sequencer/ASequenceAction.h"

#include "engine/routines/Routine.h"

namespace quarnis {

class ARoutineSequenceAction : public ASequenceAction {
public:
    void Update(float parentDeltaTime) override;
    void Play() override;
    void Complete(bool withCallbacks) override;
    void Kill(bool complete) override;
    bool Reset(float delay, bool completeActiveTween, bool withCallbacks) override;
    std::string_view TypeName() const override { return "ARoutineSequenceAction"; }

protected:
    virtual engine::Routine RoutineMethod() = 0;
    virtual void HandleRoutineStarted() {}
    virtual void HandleRoutineCompleted() {}
    void HandleRoutineCompletedInternal();

    // The delta of the last update, after the action's own scale.
    float DeltaTime = 0.0f;

private:
    bool HasRoutine() const { return _activeRoutine.Valid() || _stepping; }
    void DropRoutine();

    engine::Routine _activeRoutine;
    // While a step runs the routine is held outside the field, so that the step may complete, kill or
    // reset its own action without destroying the routine under its feet; the generation tells
    // afterwards whether it was dropped meanwhile.
    bool _stepping = false;
    unsigned _generation = 0;
};

} // namespace quarnis
