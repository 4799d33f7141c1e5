/*
 * Keeps the handlers in a list that is never changed once published: Add and Remove copy it, edit
 * the copy and swap it in, while Dispatch and Count read whichever list is current.
 */
#include "visuals/animation/AnimationCompletedSignal.h"

#include <algorithm>

namespace quarnis::Lumetra::Framework::Animation {

bool AnimationCompletedSignal::Add(const Handler& handler) {
    std::shared_ptr<const List> seen = _handlers.load();
    for (;;) {
        if (seen && std::find(seen->begin(), seen->end(), handler) != seen->end()) return false;
        auto next = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
        next->push_back(handler);
        // A failed swap loads the current list into seen, so the next pass repeats the duplicate
        // check and the copy on fresh data.
        if (_handlers.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) return true;
    }
}

bool AnimationCompletedSignal::Remove(const Handler& handler) {
    std::shared_ptr<const List> seen = _handlers.load();
    for (;;) {
        if (!seen) return false;
        auto at = std::find(seen->begin(), seen->end(), handler);
        if (at == seen->end()) return false;
        auto next = std::make_shared<List>(*seen);
        // Removing the last handler leaves an empty list, not a null one.
        next->erase(next->begin() + (at - seen->begin()));
        if (_handlers.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) return true;
    }
}

void AnimationCompletedSignal::Dispatch(AnimationBasic& sender) const {
    // This reference keeps the list alive while a handler removes itself.
    const std::shared_ptr<const List> handlers = _handlers.load();
    if (!handlers) return;
    for (const Handler& handler : *handlers) handler(sender);
}

std::size_t AnimationCompletedSignal::Count() const {
    const std::shared_ptr<const List> handlers = _handlers.load();
    return handlers ? handlers->size() : 0;
}

} // namespace quarnis::Lumetra::Framework::Animation
