#pragma once
// A component that drives a badge holder's own count: the global holder when set, else the dynamic one.

#include "services/notifications/DynamicNotificationHolder.h"
#include "services/notifications/GlobalNotificationHolder.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class ANotificationSetter : public engine::ScriptBehaviour {
public:
    std::shared_ptr<GlobalNotificationHolder> globalHolder;
    engine::Ref<DynamicNotificationHolder> dynamicHolder;

    INotificationHolder* CurrentHolder() const {
        if (globalHolder) return globalHolder.get();
        return dynamicHolder.Get();
    }

    template <class V>
    void Fields(V& v) {
        v("globalHolder", globalHolder);
        v("dynamicHolder", dynamicHolder);
    }

protected:
    ANotificationSetter() = default;
};

} // namespace quarnis
