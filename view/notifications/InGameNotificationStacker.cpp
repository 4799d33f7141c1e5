#include "view/notifications/InGameNotificationStacker.h"

#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace quarnis {

InGameNotificationStacker::InGameNotificationStacker(engine::Component& owner, const INotificationColumn& column)
    : _owner(&owner), _column(&column) {}

engine::Routine InGameNotificationStacker::RoutineMethod() {
    while (Step()) co_await engine::NextFrame{};
}

bool InGameNotificationStacker::Step() {
    if (_owner.Get() == nullptr || _column->StackedCount() == 0) return false;
    float target = 0.0f;
    for (std::size_t i = 0; i < _column->StackedCount(); ++i) {
        const engine::Component* item = _column->StackedItem(i);
        if (item == nullptr) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(item->GetTransform());
        if (rect == nullptr) continue;
        const engine::Vector2 position = rect->AnchoredPosition();
        const float y = std::min(position.y + _column->StackSpeed(), target);
        rect->SetAnchoredPosition({position.x, y});
        // The next item's place is measured in the same anchored space the items are placed in, so the
        // column stays right whatever the parent's pivot.
        target = y - rect->GetRect().height - _column->StackSpacing();
    }
    return true;
}

} // namespace quarnis
