#pragma once
// The content of one in-run pop-up, written into a pop-up of its kind.

namespace quarnis::Entities::InGameNotifications {

class AInGameNotificationController;

class AInGameNotification {
public:
    virtual ~AInGameNotification() = default;
    // A pop-up of another kind is left as it is.
    virtual void Apply(AInGameNotificationController& controller) const = 0;
};

} // namespace quarnis::Entities::InGameNotifications
