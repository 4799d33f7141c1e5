#pragma once
// The clip player's completed event. Subscribing and unsubscribing may happen on any thread while it
// is raised: the handlers are an immutable list swapped by compare-and-swap, so a raise calls the list
// as it stood when it began. A handler is held once.

#include "base/runtime/Delegate.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis::Lumetra::Framework::Animation {

class AnimationBasic;

class AnimationCompletedSignal {
public:
    using Handler = base::runtime::Delegate<void(AnimationBasic& sender)>;

    // False for a handler it holds already.
    bool Add(const Handler& handler);
    // False for a handler it does not hold.
    bool Remove(const Handler& handler);
    void Dispatch(AnimationBasic& sender) const;
    std::size_t Count() const;

private:
    using List = std::vector<Handler>;
    std::atomic<std::shared_ptr<const List>> _handlers;
};

} // namespace quarnis::Lumetra::Framework::Animation
