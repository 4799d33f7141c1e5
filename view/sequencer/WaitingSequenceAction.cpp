/*
 * Yields frame by frame, rereading the public flag after each one.
 */
#include "view/sequencer/WaitingSequenceAction.h"

namespace quarnis {

engine::Routine WaitingSequenceAction::RoutineMethod() {
    while (!IsFinished) co_await engine::NextFrame{};
}

} // namespace quarnis
