#pragma once
// Lights a badge while any of its listed components is enabled: on every change of one of them the
// holder's own count becomes 1 when at least one is enabled, else 0. Nothing is set at creation.

#include "services/notifications/ANotificationSetter.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class EnabledSignalDispatcher;

class NotificationEnabledSetter : public ANotificationSetter {
public:
    std::vector<engine::Ref<EnabledSignalDispatcher>> enableDispatchers;

    template <class V>
    void Fields(V& v) {
        ANotificationSetter::Fields(v);
        v("enableDispatchers", enableDispatchers);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDispatcherChanged(bool enabled);
};

} // namespace quarnis
