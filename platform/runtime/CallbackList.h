#pragma once
// An ordered multicast list of delegates, with the event semantics the system relies on:
//  - Add appends, even a duplicate; AddUnique refuses an entry equal to one already present;
//  - Remove drops the last equal entry and ignores a missing one;
//  - the list is never changed in place: every change builds a new list, so an invocation that is
//    running keeps calling the entries it started with (adds and removes during it take effect next time);
//  - Invoke calls the entries in order of addition; an exception ends the invocation and reaches the caller.
// An empty list holds no storage. Invoking takes a reference to the current list and allocates nothing.

#include "platform/runtime/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform::runtime {

template <class Signature>
class CallbackList;

template <class... Args>
class CallbackList<void(Args...)> {
public:
    using DelegateType = Delegate<void(Args...)>;
    using Entries = std::vector<DelegateType>;

    void Add(const DelegateType& d) {
        if (!d) return;
        auto next = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        next->push_back(d);
        _entries = std::move(next);
    }

    // Returns false (and leaves the list as it was) when an equal entry is already present.
    bool AddUnique(const DelegateType& d) {
        if (!d || Contains(d)) return false;
        Add(d);
        return true;
    }

    bool Remove(const DelegateType& d) {
        if (!_entries) return false;
        auto it = std::find(_entries->rbegin(), _entries->rend(), d);
        if (it == _entries->rend()) return false;
        auto next = std::make_shared<Entries>(*_entries);
        next->erase(next->begin() + (std::distance(it, _entries->rend()) - 1));
        if (next->empty()) {
            _entries.reset();
        } else {
            _entries = std::move(next);
        }
        return true;
    }

    bool Contains(const DelegateType& d) const {
        return _entries && std::find(_entries->begin(), _entries->end(), d) != _entries->end();
    }

    void Clear() { _entries.reset(); }
    bool Empty() const { return !_entries; }
    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    // The current entries; a snapshot that later changes to the list do not touch.
    std::shared_ptr<const Entries> Snapshot() const { return _entries; }

    void Invoke(Args... args) const {
        std::shared_ptr<const Entries> snapshot = _entries;
        if (!snapshot) return;
        for (const DelegateType& d : *snapshot) d(args...);
    }

    // Replaces the whole list (e.g. with another list's snapshot).
    void Assign(std::shared_ptr<const Entries> entries) {
        _entries = (entries && !entries->empty()) ? std::move(entries) : nullptr;
    }

private:
    std::shared_ptr<const Entries> _entries;
};

} // namespace platform::runtime
