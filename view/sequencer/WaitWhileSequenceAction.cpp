/*
 * Asks the predicate once per frame, testing first that one is set.
 */
#include "view/sequencer/WaitWhileSequenceAction.h"

namespace quarnis {

engine::Routine WaitWhileSequenceAction::RoutineMethod() {
    while (_keepWaitingPredicate && _keepWaitingPredicate()) co_await engine::NextFrame{};
}

} // namespace quarnis
