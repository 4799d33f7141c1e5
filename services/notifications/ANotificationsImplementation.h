#pragma once
// The platform layer as a scene component, the one the notifications service is given.

#include "services/notifications/INotificationsImplementation.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ANotificationsImplementation : public engine::ScriptBehaviour, public INotificationsImplementation {
public:
    template <class V>
    void Fields(V&) {}

protected:
    ANotificationsImplementation() = default;
};

} // namespace quarnis
