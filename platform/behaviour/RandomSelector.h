#pragma once
// A selector that tries its children in an order shuffled each time it starts, with the engine's
// seeded random generator (the same seed gives the same order).

#include "platform/behaviour/Composite.h"

#include <vector>

namespace platform::behaviour {

class RandomSelector : public Composite {
public:
    void OnLoad() override;
    void OnStart() override;
    void OnEnd() override { _position = 0; }
    int CurrentChildIndex() override { return _order[static_cast<std::size_t>(_position)]; }
    bool CanExecute() override { return _position < static_cast<int>(_order.size()) && _last != TaskStatus::Success; }
    void OnChildExecuted(int childIndex, TaskStatus status) override;
    void OnConditionalAbort(int childIndex) override;

private:
    int PositionOf(int childIndex) const;

    std::vector<int> _order;
    int _position = 0;
    TaskStatus _last = TaskStatus::Inactive;
};

} // namespace platform::behaviour
