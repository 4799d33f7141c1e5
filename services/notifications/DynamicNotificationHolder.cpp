#include "services/notifications/DynamicNotificationHolder.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DynamicNotificationHolder, "Quarnis.DynamicNotificationHolder", "Quarnis",
                     engine::ScriptBehaviour);

void DynamicNotificationHolder::SetOwnNotificationsCount(int value) {
    _ownNotificationCount = value;
    _stateUpdated.Dispatch();
}

void DynamicNotificationHolder::Awake() {
    if (!globalParentHolder) return;
    _joined = globalParentHolder;
    _joined->AddDynamicHolder(this);
}

void DynamicNotificationHolder::OnDestroy() {
    if (_joined) _joined->RemoveDynamicHolder(this);
    _joined.reset();
}

} // namespace quarnis
