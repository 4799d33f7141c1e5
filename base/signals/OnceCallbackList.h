#pragma once
// The list of a signal's once listeners: each entry is called by one dispatch only.
//
// The entries are taken out of the list when their call sequence starts, so that
//  - each runs at most once, even when it throws;
//  - a once listener added while they run (even one re-adding itself) is kept for the next dispatch;
//  - when an entry throws, the entries after it, which were not called, go back to the front of the
//    list and run next time (unless the list was cleared meanwhile); the exception reaches the caller;
//  - an entry whose target is gone is not called, and goes with the others.
// Invoking with nothing added or thrown allocates nothing.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace base::signals {

template <class Signature>
class OnceCallbackList;

template <class... Args>
class OnceCallbackList<void(Args...)> {
public:
    using DelegateType = runtime::Delegate<void(Args...)>;

    bool AddUnique(const DelegateType& callback) { return _list.AddUnique(callback); }
    void Clear() {
        _list.Clear();
        ++_clears;
    }
    bool Empty() const { return _list.Empty(); }
    std::size_t Count() const { return _list.Count(); }
    bool Contains(const DelegateType& callback) const { return _list.Contains(callback); }

    void InvokeAndConsume(Args... args) {
        const auto taken = _list.Snapshot();
        if (!taken) return;
        _list.Clear();
        const unsigned clearsBefore = _clears;
        std::size_t next = 0;
        try {
            while (next < taken->size()) {
                const DelegateType& callback = (*taken)[next++];
                if (callback.IsTargetAlive()) callback(args...);
            }
        } catch (...) {
            if (clearsBefore == _clears) PutBack(*taken, next);
            throw;
        }
    }

private:
    using Entries = typename runtime::CallbackList<void(Args...)>::Entries;

    void PutBack(const Entries& taken, std::size_t firstUncalled) {
        auto entries =
            std::make_shared<Entries>(taken.begin() + static_cast<std::ptrdiff_t>(firstUncalled), taken.end());
        std::erase_if(*entries, [](const DelegateType& d) { return !d.IsTargetAlive(); });
        if (const auto added = _list.Snapshot()) {
            for (const DelegateType& d : *added) {
                if (d.IsTargetAlive() && std::find(entries->begin(), entries->end(), d) == entries->end())
                    entries->push_back(d);
            }
        }
        _list.Assign(std::move(entries));
    }

    runtime::CallbackList<void(Args...)> _list;
    unsigned _clears = 0;
};

} // namespace base::signals
