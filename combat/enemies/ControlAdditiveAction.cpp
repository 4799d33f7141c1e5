/*
 * Finds the extra once at load and keeps it as a component handle, so OnStart must cast back to
 * the interface; without one it does nothing.
 */
#include "combat/enemies/ControlAdditiveAction.h"

#include "combat/enemies/FindTaskComponent.h"
#include "combat/enemies/IAdditiveAction.h"

namespace quarnis {

void ControlAdditiveAction::OnLoad() {
    action = dynamic_cast<engine::Component*>(FindTaskComponent<IAdditiveAction>(*this, "IAdditiveAction"));
}

void ControlAdditiveAction::OnStart() {
    if (auto* extra = dynamic_cast<IAdditiveAction*>(action.Get())) extra->Activate(ActionState.Value());
}

} // namespace quarnis
