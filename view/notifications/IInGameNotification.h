#pragma once
// Anything that can be handed to the notification manager; only AInGameNotification records are shown.

namespace quarnis {

class IInGameNotification {
public:
    virtual ~IInGameNotification() = default;
};

} // namespace quarnis
