#pragma once
// The pop-ups with a title, a description, a colour and an icon at the top of the screen.

#include "runs/ui/AInGameNotificationManager.h"

#include <memory>

namespace quarnis::Entities::InGameNotifications {

class TopScreenPopupNotificationManager : public AInGameNotificationManager {
public:
    void ShowNotification(std::shared_ptr<AInGameNotification> notification) { Enqueue(std::move(notification)); }
    // For a designer's button: a red "Test" title over "test", without an icon.
    void TestNotification();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace quarnis::Entities::InGameNotifications
