#include "runs/levels/CompoundTrigger.h"

namespace quarnis {

void CompoundTrigger::Restart() {
    using Link = platform::signals::Signal<>::Callback;
    const Link link = Link::Bind(&Triggered(), &platform::signals::Signal<>::Dispatch);
    for (const std::shared_ptr<ATrigger>& trigger : triggers) {
        if (!trigger || trigger.get() == this) continue;
        trigger->Triggered().RemoveListener(link);
        trigger->Triggered().AddListener(link);
    }
    for (const std::shared_ptr<ATrigger>& trigger : triggers)
        if (trigger && trigger.get() != this) trigger->Restart();
}

void CompoundTrigger::Disable() {
    for (const std::shared_ptr<ATrigger>& trigger : triggers)
        if (trigger && trigger.get() != this) trigger->Disable();
}

} // namespace quarnis
