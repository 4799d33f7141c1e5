/*
 * Keeps a sorted handler list for each phase and calls it through Lifecycle::Guard. Handlers may
 * themselves call Add and Remove: while a phase runs, new entries wait in a side list and removed
 * ones are only marked, so the list being walked stays put. When the outermost Run of the phase
 * ends, it settles both.
 */
#include "engine/core/FramePhases.h"

#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Entry {
    FramePhases::Id id;
    int order;
    FramePhases::Handler handler;
    void* context;
    bool removed;
};

struct Phase {
    std::vector<Entry> entries; // sorted by order, then id
    std::vector<Entry> joining; // added while the phase runs
    // A depth, not a flag: a handler may run its own phase again, and the inner run must not
    // settle the list the outer one is walking.
    int running = 0;
};

// Never destroyed: static subscriptions leave at exit, after other statics may be gone.
std::array<Phase, kFramePhaseCount>& Phases() {
    static auto* phases = new std::array<Phase, kFramePhaseCount>();
    return *phases;
}

// Raised before use, so the first id is 1 and 0 can stand for an empty Subscription.
FramePhases::Id g_nextId = 0;

void Insert(Phase& phase, const Entry& entry) {
    // upper_bound puts a newcomer after its equals: orders 0, 0, 5 and a new 0 give 0, 0, new, 5.
    auto at = std::upper_bound(phase.entries.begin(), phase.entries.end(), entry,
                               [](const Entry& a, const Entry& b) { return a.order < b.order; });
    phase.entries.insert(at, entry);
}

void Settle(Phase& phase) {
    std::erase_if(phase.entries, [](const Entry& e) { return e.removed; });
    for (const Entry& e : phase.joining) {
        // A handler added and removed within the same run is dropped here without having been
        // called.
        if (!e.removed) Insert(phase, e);
    }
    phase.joining.clear();
}

} // namespace

FramePhases::Subscription& FramePhases::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Leaves the phase held so far first; otherwise its id would be overwritten and that
        // handler would stay joined.
        Reset();
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void FramePhases::Subscription::Reset() {
    if (_id != 0) FramePhases::Remove(_id);
    _id = 0;
}

FramePhases::Id FramePhases::Add(FramePhase phase, Handler handler, void* context, int order) {
    if (handler == nullptr) throw std::invalid_argument("A frame phase handler must not be null");
    Phase& p = Phases().at(static_cast<std::size_t>(phase));
    const Entry entry{++g_nextId, order, handler, context, false};
    if (p.running > 0) {
        p.joining.push_back(entry);
    } else {
        Insert(p, entry);
    }
    return entry.id;
}

bool FramePhases::Remove(Id id) {
    for (Phase& p : Phases()) {
        for (std::vector<Entry>* list : {&p.entries, &p.joining}) {
            for (Entry& e : *list) {
                if (e.id != id || e.removed) continue;
                e.removed = true;
                // Settling erases from the list this loop is walking, so the return must follow at
                // once.
                if (p.running == 0) Settle(p);
                return true;
            }
        }
    }
    return false;
}

std::size_t FramePhases::Count(FramePhase phase) {
    const Phase& p = Phases().at(static_cast<std::size_t>(phase));
    std::size_t n = 0;
    for (const Entry& e : p.entries) n += e.removed ? 0 : 1;
    for (const Entry& e : p.joining) n += e.removed ? 0 : 1;
    return n;
}

void FramePhases::Run(FramePhase phase) {
    Phase& p = Phases().at(static_cast<std::size_t>(phase));
    ++p.running;
    // By index: entries are only marked while the phase runs, never moved.
    const std::size_t count = p.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = p.entries[i];
        if (e.removed) continue;
        detail::Lifecycle::Guard(nullptr, [&e] { e.handler(e.context); });
    }
    if (--p.running == 0) Settle(p);
}

} // namespace engine
