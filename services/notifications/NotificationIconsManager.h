#pragma once
// The badge service of a scene: when created it initialises its global holders in list order, so that
// their children's updates reach them. Every global holder with global children must be listed.

#include "services/notifications/GlobalNotificationHolder.h"

#include "core/services/AServiceManager.h"

#include <memory>
#include <vector>

namespace quarnis {

class NotificationIconsManager : public AServiceManager<NotificationIconsManager> {
public:
    std::vector<std::shared_ptr<GlobalNotificationHolder>> globalNotificationHolders;

    template <class V>
    void Fields(V& v) {
        AServiceManager<NotificationIconsManager>::Fields(v);
        v("globalNotificationHolders", globalNotificationHolders);
    }

protected:
    void OnLoaded() override;
};

} // namespace quarnis
