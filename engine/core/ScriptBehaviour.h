#pragma once
// The base of the game's scripted components: the per-frame callbacks the frame loop calls and the
// routines that run on it. Order of the callbacks: see engine/core/FrameLoop.h.
// Routines stop when the object is deactivated or the component destroyed; disabling the component
// alone does not stop them.

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class ScriptBehaviour : public Behaviour {
public:
    // Runs the routine at once up to its first wait. On an inactive object it is not started: an
    // error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool Started() const { return _started; }

protected:
    ScriptBehaviour() { AddCoreType(CoreType::ScriptBehaviour); }

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend struct detail::Lifecycle;
    friend class RoutineScheduler;

    bool _started = false;
    int _routineCount = 0;
};

} // namespace engine
