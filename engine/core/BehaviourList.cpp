/*
 * Keeps behaviours in a vector sorted by order, then sequence, and finds them by binary search.
 * While ForEach walks, Add queues in _pending and Remove leaves null holes, so indexes hold still;
 * Settle applies both when the outermost walk ends.
 */
#include "engine/core/BehaviourList.h"

#include <algorithm>

namespace engine {

void BehaviourList::Insert(const Entry& entry) {
    auto it = Locate(_entries.begin(), _entries.end(), entry.order, entry.sequence);
    // Order and sequence together are the key: adding a key already listed replaces its behaviour,
    // so no key appears twice.
    if (it != _entries.end() && it->order == entry.order && it->sequence == entry.sequence) {
        it->behaviour = entry.behaviour;
    } else {
        _entries.insert(it, entry);
    }
}

void BehaviourList::Add(ScriptBehaviour* behaviour, int order, std::uint64_t sequence) {
    if (_walking > 0) {
        _pending.push_back({order, sequence, behaviour});
    } else {
        Insert({order, sequence, behaviour});
    }
}

void BehaviourList::Remove(int order, std::uint64_t sequence) {
    // An entry added during a walk is still only here, while its key may also have a hole in
    // _entries.
    auto pending = std::find_if(_pending.begin(), _pending.end(),
                                [&](const Entry& e) { return e.order == order && e.sequence == sequence; });
    if (pending != _pending.end()) _pending.erase(pending);
    auto it = Locate(_entries.begin(), _entries.end(), order, sequence);
    if (it == _entries.end() || it->order != order || it->sequence != sequence) return;
    if (_walking > 0) {
        // Erasing would shift later entries: with the walk at index 2, the entry from 3 would move
        // to 2 and be skipped.
        it->behaviour = nullptr;
        _holes = true;
    } else {
        _entries.erase(it);
    }
}

bool BehaviourList::Contains(int order, std::uint64_t sequence) const {
    for (const Entry& e : _pending) {
        if (e.order == order && e.sequence == sequence) return true;
    }
    auto it = Locate(_entries.begin(), _entries.end(), order, sequence);
    return it != _entries.end() && it->order == order && it->sequence == sequence && it->behaviour;
}

std::size_t BehaviourList::Count() const {
    std::size_t n = _pending.size();
    for (const Entry& e : _entries) n += e.behaviour ? 1 : 0;
    return n;
}

void BehaviourList::Clear() {
    _entries.clear();
    _pending.clear();
    _holes = false;
}

void BehaviourList::Settle() {
    if (_holes) {
        std::erase_if(_entries, [](const Entry& e) { return e.behaviour == nullptr; });
        _holes = false;
    }
    for (const Entry& e : _pending) Insert(e);
    _pending.clear();
}

} // namespace engine
