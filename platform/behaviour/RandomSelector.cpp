/*
 * Shuffles the child indices at each start, then walks them until a child succeeds or the order
 * runs out. _position is a place in _order, not a child index, so results and aborts, which name a
 * child, go through PositionOf.
 */
#include "platform/behaviour/RandomSelector.h"

#include "engine/core/Random.h"

#include <utility>

namespace platform::behaviour {

void RandomSelector::OnLoad() {
    // Sized once, so that starting allocates nothing.
    _order.assign(static_cast<std::size_t>(ChildCount()), 0);
}

void RandomSelector::OnStart() {
    _order.resize(static_cast<std::size_t>(ChildCount()));
    for (int i = 0; i < ChildCount(); ++i) _order[static_cast<std::size_t>(i)] = i;
    // Fisher-Yates shuffle from the end; j may equal i, which leaves that entry in place.
    for (int i = ChildCount() - 1; i > 0; --i) {
        const int j = engine::Random::Range(0, i + 1);
        std::swap(_order[static_cast<std::size_t>(i)], _order[static_cast<std::size_t>(j)]);
    }
    _position = 0;
    _last = TaskStatus::Inactive;
}

int RandomSelector::PositionOf(int childIndex) const {
    for (std::size_t i = 0; i < _order.size(); ++i) {
        if (_order[i] == childIndex) return static_cast<int>(i);
    }
    return static_cast<int>(_order.size());
}

void RandomSelector::OnChildExecuted(int childIndex, TaskStatus status) {
    _position = PositionOf(childIndex) + 1;
    _last = status;
}

void RandomSelector::OnConditionalAbort(int childIndex) {
    // With order {2, 0, 1}, an abort at child 0 gives position 1, so child 0 runs next, then 1.
    _position = PositionOf(childIndex);
    _last = TaskStatus::Inactive;
}

} // namespace platform::behaviour
