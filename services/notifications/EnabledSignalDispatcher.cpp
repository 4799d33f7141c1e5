/*
 * Mirrors the component's enabled state; the flag is set before each dispatch, so a listener that
 * reads IsEnabled already sees the new value.
 */
#include "services/notifications/EnabledSignalDispatcher.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EnabledSignalDispatcher, "Quarnis.EnabledSignalDispatcher", "Quarnis", engine::ScriptBehaviour);

void EnabledSignalDispatcher::OnEnable() {
    _enabled = true;
    _stateChanged.Dispatch(true);
}

void EnabledSignalDispatcher::OnDisable() {
    _enabled = false;
    _stateChanged.Dispatch(false);
}

} // namespace quarnis
