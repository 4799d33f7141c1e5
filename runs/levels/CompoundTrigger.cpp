/*
 * Joins the parts' signals to the compound's own through one callback, which Link builds the same
 * way each time so that it can be removed as well as added.
 */
#include "runs/levels/CompoundTrigger.h"

namespace quarnis {

base::signals::Signal<>::Callback CompoundTrigger::Link() {
    return base::signals::Signal<>::Callback::Bind(&Triggered(), &base::signals::Signal<>::Dispatch);
}

CompoundTrigger::~CompoundTrigger() {
    const auto link = Link();
    for (const std::shared_ptr<ATrigger>& trigger : triggers)
        if (trigger && trigger.get() != this) trigger->Triggered().RemoveListener(link);
}

void CompoundTrigger::Restart() {
    const auto link = Link();
    for (const std::shared_ptr<ATrigger>& trigger : triggers) {
        if (!trigger || trigger.get() == this) continue;
        // Removing first leaves one link per part, however often Restart runs or a part is listed.
        trigger->Triggered().RemoveListener(link);
        trigger->Triggered().AddListener(link);
    }
    // A second pass, so that a part firing during its restart finds its link in place.
    for (const std::shared_ptr<ATrigger>& trigger : triggers)
        if (trigger && trigger.get() != this) trigger->Restart();
}

void CompoundTrigger::Disable() {
    for (const std::shared_ptr<ATrigger>& trigger : triggers)
        if (trigger && trigger.get() != this) trigger->Disable();
}

} // namespace quarnis
