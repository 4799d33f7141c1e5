#pragma once
// A notification channel as designer data: its id (empty means "default"), the name and description
// shown in the system settings, its importance, and the icons and colour of its notifications.

#include "core/data/ToggleableField.h"

#include "engine/math/Color.h"
#include "platform/sdk/notifications/NotificationTypes.h"

#include <string>

namespace quarnis {

struct MobileNotificationChannelPreset {
    std::string ID;
    std::string AndroidChannelName;
    std::string AndroidChannelDescription;
    platform::sdk::notifications::Importance Importance = platform::sdk::notifications::Importance::Default;
    std::string AndroidSmallIcon;
    std::string AndroidLargeIcon;
    // Not used.
    std::string AndroidIcon5Plus;
    Vanto::DataStructures::ToggleableField<engine::Color> Color;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("AndroidChannelName", AndroidChannelName);
        v("AndroidChannelDescription", AndroidChannelDescription);
        v("Importance", Importance);
        v("AndroidSmallIcon", AndroidSmallIcon);
        v("AndroidLargeIcon", AndroidLargeIcon);
        v("AndroidIcon5Plus", AndroidIcon5Plus);
        v("Color", Color);
    }
};

} // namespace quarnis
