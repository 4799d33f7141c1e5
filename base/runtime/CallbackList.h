#pragma once
// An ordered multicast list of delegates, with the event semantics the system relies on:
//  - Add appends, even a duplicate; AddUnique refuses an entry equal to one already present;
//  - Remove drops the last equal entry and ignores a missing one;
//  - an invocation that is running keeps calling the entries it started with (adds and removes during
//    it take effect next time): while an invocation or a snapshot shares the entries, a change builds
//    a new list; an add or a remove on entries this list alone holds changes them in place;
//  - Invoke calls the entries in order of addition; an exception ends the invocation and reaches the caller.
//  - an entry whose target is gone (Delegate::IsTargetAlive) is never called, nor found by Contains or
//    Remove; the next invocation drops it before it calls anything, and so does every change. Until
//    then it is counted.
// A list never filled, or cleared, holds no storage; one emptied by removals keeps it, so that a
// listener added and removed every round allocates nothing once the list has its size. Invoking takes
// a reference to the current list and allocates nothing unless it has an entry to drop.

#include "base/runtime/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace base::runtime {

template <class Signature>
class CallbackList;

template <class... Args>
class CallbackList<void(Args...)> {
public:
    using DelegateType = Delegate<void(Args...)>;
    using Entries = std::vector<DelegateType>;

    void Add(const DelegateType& d) {
        if (!d) return;
        if (Entries* own = OwnedAllAlive()) {
            own->push_back(d);
            return;
        }
        auto next = LiveCopy();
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
        const Entries& now = *_entries;
        const std::size_t none = now.size();
        std::size_t victim = none;
        bool metDead = false;
        for (std::size_t i = now.size(); i-- > 0;) {
            if (!now[i].IsTargetAlive()) {
                metDead = true;
            } else if (victim == none && now[i] == d) {
                victim = i;
            }
        }
        if (victim == none && !metDead) return false;
        if (Entries* own = metDead ? nullptr : Owned()) {
            // Destroyed once the list is whole again: its captures may reach back into the list.
            const DelegateType removed = std::move((*own)[victim]);
            own->erase(own->begin() + static_cast<std::ptrdiff_t>(victim));
            return true;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < now.size(); ++i) kept += i != victim && now[i].IsTargetAlive() ? 1 : 0;
        // A listener that removes the last entry while it is called (a child unlinking from its
        // parent) leaves no list, and makes none to throw away.
        if (kept == 0) {
            Replace(nullptr);
            return victim != none;
        }
        auto next = std::make_shared<Entries>();
        next->reserve(kept);
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (i != victim && now[i].IsTargetAlive()) next->push_back(now[i]);
        }
        Replace(std::move(next));
        return victim != none;
    }

    bool Contains(const DelegateType& d) const {
        return _entries && std::any_of(_entries->begin(), _entries->end(),
                                       [&d](const DelegateType& e) { return e == d && e.IsTargetAlive(); });
    }

    void Clear() { _entries.reset(); }
    bool Empty() const { return !_entries || _entries->empty(); }
    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    // The current entries; a snapshot that later changes to the list do not touch. It may hold entries
    // whose target is gone: test IsTargetAlive before calling one.
    std::shared_ptr<const Entries> Snapshot() const { return _entries; }

    void Invoke(Args... args) {
        InvokeEach([&](const DelegateType& d) { d(args...); });
    }

    // Hands each entry of the current list whose target is alive to call(entry). The dead entries are
    // dropped first, while the list is surely still there (a listener may destroy the list's owner);
    // each entry is tested again just before its turn, since an earlier listener may have destroyed its
    // target, and one that died so is dropped by the next invocation.
    template <class Call>
    void InvokeEach(Call&& call) {
        DropDead();
        const std::shared_ptr<const Entries> snapshot = _entries;
        if (!snapshot) return;
        for (const DelegateType& d : *snapshot) {
            if (d.IsTargetAlive()) call(d);
        }
    }

    // Drops the entries whose target is gone; allocates only when there is one.
    void DropDead() {
        if (!_entries ||
            std::all_of(_entries->begin(), _entries->end(), [](const DelegateType& e) { return e.IsTargetAlive(); }))
            return;
        Replace(LiveCopy());
    }

    // Replaces the whole list (e.g. with another list's snapshot).
    void Assign(const std::shared_ptr<const Entries>& entries) {
        Replace(entries && !entries->empty() ? std::make_shared<Entries>(*entries) : nullptr);
    }

private:
    // The entries when this list alone holds them (no invocation runs over them, no snapshot keeps them).
    Entries* Owned() const { return _entries && _entries.use_count() == 1 ? _entries.get() : nullptr; }
    Entries* OwnedAllAlive() const {
        Entries* own = Owned();
        if (!own) return nullptr;
        return std::all_of(own->begin(), own->end(), [](const DelegateType& e) { return e.IsTargetAlive(); }) ? own
                                                                                                              : nullptr;
    }
    void Replace(std::shared_ptr<Entries> entries) {
        _entries = (entries && !entries->empty()) ? std::move(entries) : nullptr;
    }

    // A new list of the current entries less the dead ones.
    std::shared_ptr<Entries> LiveCopy() const {
        auto next = std::make_shared<Entries>();
        if (!_entries) return next;
        next->reserve(_entries->size() + 1);
        for (const DelegateType& e : *_entries) {
            if (e.IsTargetAlive()) next->push_back(e);
        }
        return next;
    }

    std::shared_ptr<Entries> _entries;
};

} // namespace base::runtime
