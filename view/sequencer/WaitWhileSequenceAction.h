#pragma once
// Waits while a predicate holds; it is first asked in the update in which the action starts, and the
// action completes in the first update in which it answers false (a missing predicate answers false).

#include "view/sequencer/ARoutineSequenceAction.h"

#include <functional>

namespace quarnis {

class WaitWhileSequenceAction : public ARoutineSequenceAction {
public:
    explicit WaitWhileSequenceAction(std::function<bool()> keepWaitingPredicate)
        : _keepWaitingPredicate(std::move(keepWaitingPredicate)) {}
    std::string_view TypeName() const override { return "WaitWhileSequenceAction"; }

protected:
    engine::Routine RoutineMethod() override;

private:
    std::function<bool()> _keepWaitingPredicate;
};

} // namespace quarnis
