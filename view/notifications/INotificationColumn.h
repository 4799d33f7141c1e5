#pragma once
// A column of notifications that the stacker slides together: its items on screen, top first, and how
// far apart and how fast they settle. The toast manager and the run's pop-up managers are columns.

#include <cstddef>

namespace engine {
class Component;
}

namespace quarnis {

class INotificationColumn {
public:
    virtual ~INotificationColumn() = default;

    // UI units an item moves up per step, and the gap below each item.
    virtual float StackSpeed() const = 0;
    virtual float StackSpacing() const = 0;
    virtual std::size_t StackedCount() const = 0;
    // The item's controller, or none when it is gone.
    virtual const engine::Component* StackedItem(std::size_t index) const = 0;
};

} // namespace quarnis
