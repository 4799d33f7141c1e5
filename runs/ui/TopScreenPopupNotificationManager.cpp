/*
 * Offers its notification queue as a service when RegInGlobalManager is set, and can queue a
 * sample notification to try the pop-up out.
 */
#include "runs/ui/TopScreenPopupNotificationManager.h"

#include "runs/ui/ComplexInGameNotification.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Color.h"

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(TopScreenPopupNotificationManager,
                     "Quarnis.Entities.InGameNotifications.TopScreenPopupNotificationManager", "Quarnis",
                     AInGameNotificationManager);

void TopScreenPopupNotificationManager::Awake() {
    AInGameNotificationManager::Awake();
    if (RegInGlobalManager) RegisterService<TopScreenPopupNotificationManager>(this);
}

void TopScreenPopupNotificationManager::OnDestroy() {
    // Runs whether or not Awake registered this object, and before the base class takes down its
    // own part, so the service goes first.
    UnregisterService<TopScreenPopupNotificationManager>(this);
    AInGameNotificationManager::OnDestroy();
}

void TopScreenPopupNotificationManager::TestNotification() {
    ShowNotification(
        std::make_shared<ComplexInGameNotification>("Test", "test", engine::Color(1.0f, 0.0f, 0.0f, 1.0f), nullptr));
}

} // namespace quarnis::Entities::InGameNotifications
