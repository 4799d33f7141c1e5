#pragma once
// A one-line pop-up of the run: a text.

#include "runs/ui/AInGameNotification.h"

#include <string>

namespace quarnis::Entities::InGameNotifications {

class SimpleInGameNotification : public AInGameNotification {
public:
    explicit SimpleInGameNotification(std::string text) : Text(std::move(text)) {}

    // Shown by a SimplePopupController.
    void Apply(AInGameNotificationController& controller) const override;

    std::string Text;
};

} // namespace quarnis::Entities::InGameNotifications
