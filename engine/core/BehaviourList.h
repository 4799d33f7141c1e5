#pragma once
// The ordered list the frame loop walks: script behaviours sorted by execution order, then by
// creation order. Changing it while it is walked is defined:
//  - an entry removed before its turn is not visited; removing never makes the walk skip another entry;
//  - an entry added during a walk is not visited by that walk; it joins the list, in its sorted
//    place, when the outermost walk ends;
//  - an entry removed and added again during one walk is visited by neither that walk nor twice later.
// Steady walks allocate nothing.

#include <cstdint>
#include <vector>

namespace engine {

class ScriptBehaviour;

class BehaviourList {
public:
    void Add(ScriptBehaviour* behaviour, int order, std::uint64_t sequence);
    void Remove(int order, std::uint64_t sequence);
    bool Contains(int order, std::uint64_t sequence) const;
    std::size_t Count() const;
    void Clear();

    template <class F>
    void ForEach(F&& visit) {
        ++_walking;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = _entries[i];
            if (e.behaviour) visit(e.behaviour);
        }
        if (--_walking == 0) Settle();
    }

private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        ScriptBehaviour* behaviour;
    };
    static bool Before(const Entry& e, int order, std::uint64_t sequence) {
        return e.order < order || (e.order == order && e.sequence < sequence);
    }
    template <class It>
    static It Locate(It first, It last, int order, std::uint64_t sequence) {
        while (first != last) {
            It mid = first + (last - first) / 2;
            if (Before(*mid, order, sequence)) {
                first = mid + 1;
            } else {
                last = mid;
            }
        }
        return first;
    }
    void Insert(const Entry& entry);
    void Settle();

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    int _walking = 0;
    bool _holes = false;
};

} // namespace engine
