/*
 * Hands routine calls to RoutineScheduler with this behaviour as the owner and keeps no handles
 * itself.
 */
#include "engine/core/ScriptBehaviour.h"

#include "engine/routines/RoutineScheduler.h"

namespace engine {

RoutineHandle ScriptBehaviour::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(std::move(routine), *this);
}

// An empty handle is ignored, and the owner is asked for only while the routine is running.
void ScriptBehaviour::StopRoutine(RoutineHandle handle) {
    // Only this behaviour's routines.
    if (handle && RoutineScheduler::IsRunning(handle) && RoutineScheduler::OwnerOf(handle) == Id()) {
        RoutineScheduler::Stop(handle);
    }
}

void ScriptBehaviour::StopAllRoutines() { RoutineScheduler::StopAllOf(*this); }

} // namespace engine
