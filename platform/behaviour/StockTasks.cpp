// The stock tasks' registrations, under their short names for data ("Sequence", "Wait", ...), and the
// steps of those that need a source file.
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/behaviour/Idle.h"
#include "platform/behaviour/Inverter.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/RandomSelector.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/UntilFailure.h"
#include "platform/behaviour/UntilSuccess.h"
#include "platform/behaviour/Wait.h"

namespace platform::behaviour {

// Settles the length of the wait once per run: a change to the shared fields while the task runs
// counts only from its next start.
void Wait::OnStart() {
    // Value() reads through to a bound variable, so the tree's current values are used. With
    // randomWait true and bounds 2 and 5, one draw between them is stored; otherwise waitTime is
    // taken as it is.
    _duration =
        randomWait.Value() ? engine::Random::Range(randomWaitMin.Value(), randomWaitMax.Value()) : waitTime.Value();
    _startTime = engine::Time::TimeAsDouble();
}

// Compares clock readings instead of counting ticks, so the wait ends on the first tick at or past
// the duration. Started at 10.0 with a duration of 1.5, a tick at 11.4 answers Running and one at
// 11.6 Success. A duration of zero or less succeeds on the first update.
TaskStatus Wait::OnUpdate() {
    return engine::Time::TimeAsDouble() - _startTime >= _duration ? TaskStatus::Success : TaskStatus::Running;
}

// The last argument is the task's C++ base and has to agree with the class declaration.
ENGINE_REGISTER_TYPE(Sequence, "Platform.Behaviour.Sequence", "Platform.Behaviour", Composite);
ENGINE_REGISTER_TYPE(Selector, "Platform.Behaviour.Selector", "Platform.Behaviour", Composite);
ENGINE_REGISTER_TYPE(Parallel, "Platform.Behaviour.Parallel", "Platform.Behaviour", Composite);
ENGINE_REGISTER_TYPE(RandomSelector, "Platform.Behaviour.RandomSelector", "Platform.Behaviour", Composite);
ENGINE_REGISTER_TYPE(Inverter, "Platform.Behaviour.Inverter", "Platform.Behaviour", Decorator);
ENGINE_REGISTER_TYPE(Repeater, "Platform.Behaviour.Repeater", "Platform.Behaviour", Decorator);
ENGINE_REGISTER_TYPE(UntilSuccess, "Platform.Behaviour.UntilSuccess", "Platform.Behaviour", Decorator);
ENGINE_REGISTER_TYPE(UntilFailure, "Platform.Behaviour.UntilFailure", "Platform.Behaviour", Decorator);
ENGINE_REGISTER_TYPE(Wait, "Platform.Behaviour.Wait", "Platform.Behaviour", Action);
ENGINE_REGISTER_TYPE(Idle, "Platform.Behaviour.Idle", "Platform.Behaviour", Action);

} // namespace platform::behaviour
