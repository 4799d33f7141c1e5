#include "engine/ui/PersistentEventBase.h"

#include <utility>

namespace engine {

void PersistentEventBase::AddPersistentListener(Component* target, std::string method) {
    _persistentCalls.emplace_back(target, std::move(method));
}

void PersistentEventBase::InvokePersistent() const {
    // By index over the count at the start: a listener that adds one does not run it in this invocation,
    // and one that removes calls (by reading new data) ends the walk early instead of reading past the end.
    const std::size_t count = _persistentCalls.size();
    for (std::size_t i = 0; i < count && i < _persistentCalls.size(); ++i) _persistentCalls[i].Invoke();
}

} // namespace engine
