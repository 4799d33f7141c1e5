#pragma once
// What every designer-bound event shares: the listeners that come from data (PersistentCall.h), in
// data order. Run-time listeners are the events' own (PersistentEvent.h, PersistentEventOf.h).

#include "engine/ui/PersistentCall.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class PersistentEventBase {
public:
    std::size_t GetPersistentEventCount() const { return _persistentCalls.size(); }
    // Throws std::out_of_range past the end.
    const PersistentCall& GetPersistentCall(std::size_t index) const { return _persistentCalls.at(index); }
    // Null when the target is gone or was never set.
    Component* GetPersistentTarget(std::size_t index) const { return GetPersistentCall(index).Target(); }
    const std::string& GetPersistentMethodName(std::size_t index) const {
        return GetPersistentCall(index).MethodName();
    }
    // Appends a listener, as data would; throws std::invalid_argument as PersistentCall does.
    void AddPersistentListener(Component* target, std::string method);

    template <class V>
    void Fields(V& v) {
        v("persistentCalls", _persistentCalls);
    }

protected:
    PersistentEventBase() = default;
    // In data order; a listener may change the list (a copy of the event is walked).
    void InvokePersistent() const;

private:
    std::vector<PersistentCall> _persistentCalls;
};

} // namespace engine
