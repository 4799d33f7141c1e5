#pragma once
// Runs the routines started on behaviours. The frame loop calls the three resume phases; each phase
// visits the routines in the order they were started, and a routine started during a phase is not
// visited by it (it has already run up to its first wait). Resuming allocates nothing.

#include "engine/core/ObjectId.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstddef>

namespace engine {

class ScriptBehaviour;

class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait; the handle is empty when it ended right away.
    static RoutineHandle Start(Routine routine, ScriptBehaviour& owner);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(ScriptBehaviour& owner);
    static bool IsRunning(RoutineHandle handle);
    // The behaviour that runs the routine; a null id when it is not running.
    static ObjectId OwnerOf(RoutineHandle handle);
    static std::size_t Count();

    // Frame-loop phases.
    static void ResumeAfterFixedStep();
    static void ResumeFrameWaits();
    static void ResumeEndOfFrame();
    // End-of-frame phases begun so far (routines compare against it).
    static long long EndOfFramePhase();

private:
    friend struct Routine::promise_type;
    // Starts a child routine awaited by a running one; the child runs at once.
    static RoutineHandle StartChild(Routine child, RoutineHandle parent, ObjectId owner);

public:
    // Engine-internal bookkeeping of the routines a behaviour runs.
    static void CountRoutine(ObjectId owner, int delta);
};

} // namespace engine
