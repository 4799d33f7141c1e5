#pragma once
// The notification channels of the app, in order (designer data).

#include "services/notifications/MobileNotificationChannelPreset.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

class MobileNotificationSettings : public engine::Asset {
public:
    const std::vector<MobileNotificationChannelPreset>& Presets() const { return _presets; }
    std::vector<MobileNotificationChannelPreset>& MutablePresets() { return _presets; }

    template <class V>
    void Fields(V& v) {
        v("_presets", _presets);
    }

private:
    std::vector<MobileNotificationChannelPreset> _presets;
};

} // namespace quarnis
