#include "view/notifications/IngameNotificationStacker.h"

#include "view/notifications/AInGameNotificationController.h"
#include "view/notifications/InGameNotificationManager.h"

#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace quarnis {

IngameNotificationStacker::IngameNotificationStacker(InGameNotificationManager& manager) : _manager(&manager) {}

engine::Routine IngameNotificationStacker::RoutineMethod() {
    while (Step()) co_await engine::NextFrame{};
}

bool IngameNotificationStacker::Step() {
    const InGameNotificationManager* manager = _manager.Get();
    if (manager == nullptr || manager->ActiveNotifications().empty()) return false;
    float target = 0.0f;
    for (const auto& held : manager->ActiveNotifications()) {
        const AInGameNotificationController* item = held.Get();
        if (item == nullptr) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(item->GetTransform());
        if (rect == nullptr) continue;
        const engine::Vector2 position = rect->AnchoredPosition();
        const float y = std::min(position.y + manager->Speed, target);
        rect->SetAnchoredPosition({position.x, y});
        // The next item's place is measured in the same anchored space the items are placed in, so the
        // column stays right whatever the parent's pivot.
        target = y - rect->GetRect().height - manager->Spacing;
    }
    return true;
}

} // namespace quarnis
