/*
 * Ties a dynamic badge to its global parent for its lifetime: the parent keeps only a raw pointer,
 * so the removal on destroy must match the add on awake.
 */
#include "services/notifications/DynamicNotificationHolder.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DynamicNotificationHolder, "Quarnis.DynamicNotificationHolder", "Quarnis",
                     engine::ScriptBehaviour);

void DynamicNotificationHolder::Awake() {
    if (globalParentHolder) globalParentHolder->AddDynamicHolder(this);
}

void DynamicNotificationHolder::OnDestroy() {
    if (globalParentHolder) globalParentHolder->RemoveDynamicHolder(this);
}

} // namespace quarnis
