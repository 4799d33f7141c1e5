#pragma once
// The service that shows in-game notifications.

#include "view/notifications/IInGameNotification.h"

#include <memory>

namespace quarnis {

class ISequencer;

class IInGameNotificationManager {
public:
    virtual ~IInGameNotificationManager() = default;

    // The sequencer that plays the items' animations and the stacker; the caller keeps it alive.
    virtual void Initialize(ISequencer* sequencer) = 0;
    // Ignored for a null record or one that is not an AInGameNotification.
    virtual void ShowNotification(const std::shared_ptr<IInGameNotification>& notification) = 0;
};

} // namespace quarnis
