#pragma once
// Waits until someone sets IsFinished; the action completes in the first update that finds it set.

#include "view/sequencer/ARoutineSequenceAction.h"

namespace quarnis {

class WaitingSequenceAction : public ARoutineSequenceAction {
public:
    std::string_view TypeName() const override { return "WaitingSequenceAction"; }

    bool IsFinished = false;

protected:
    engine::Routine RoutineMethod() override;
};

} // namespace quarnis
