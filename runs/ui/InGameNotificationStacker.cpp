/*
 * Runs Step once per frame until it reports that the manager is gone or has no active pop-ups.
 */
#include "runs/ui/InGameNotificationStacker.h"

#include "runs/ui/AInGameNotificationController.h"
#include "runs/ui/AInGameNotificationManager.h"

#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace quarnis::Entities::InGameNotifications {

InGameNotificationStacker::InGameNotificationStacker(AInGameNotificationManager& manager) : _manager(&manager) {}

engine::Routine InGameNotificationStacker::RoutineMethod() {
    while (Step()) co_await engine::NextFrame{};
}

bool InGameNotificationStacker::Step() {
    const AInGameNotificationManager* manager = _manager.Get();
    if (manager == nullptr || manager->ActiveNotifications().empty()) return false;
    float target = 0.0f;
    for (const auto& held : manager->ActiveNotifications()) {
        const AInGameNotificationController* popup = held.Get();
        // A skipped pop-up leaves target unchanged, so the next one takes its place without a gap.
        if (popup == nullptr) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(popup->GetTransform());
        if (rect == nullptr) continue;
        const engine::Vector2 position = rect->AnchoredPosition();
        // Positions go negative downwards. With Speed 10 and target -120, a pop-up at -200 moves
        // to -190, one at -125 stops at -120, and one at -50 drops straight to -120.
        const float y = std::min(position.y + manager->Speed, target);
        rect->SetAnchoredPosition({position.x, y});
        // Uses the position just set, not the final one, so lower pop-ups follow those above while
        // they still move.
        target = y - rect->GetRect().height - manager->Spacing;
    }
    return true;
}

} // namespace quarnis::Entities::InGameNotifications
