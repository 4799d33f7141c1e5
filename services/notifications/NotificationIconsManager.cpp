/*
 * On loading, runs the base service's step first and then initialises the listed global holders,
 * skipping empty entries.
 */
#include "services/notifications/NotificationIconsManager.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NotificationIconsManager, "Quarnis.NotificationIconsManager", "Quarnis", engine::ScriptBehaviour);

void NotificationIconsManager::OnLoaded() {
    AServiceManager<NotificationIconsManager>::OnLoaded();
    for (const std::shared_ptr<GlobalNotificationHolder>& holder : globalNotificationHolders)
        if (holder) holder->Initialize();
}

} // namespace quarnis
