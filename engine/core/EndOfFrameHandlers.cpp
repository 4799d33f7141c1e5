#include "engine/core/EndOfFrameHandlers.h"

#include "base/runtime/LivenessToken.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Entry {
    EndOfFrameHandlers::Id id;
    std::function<void()> handler;
    // Null without one; read only while its token is alive.
    const Object* owner;
    base::runtime::LivenessToken ownerAlive;
    bool removed;
    bool asleep;
};

struct State {
    // Each entry on its own, so that a handler that adds one is not moved while it runs; the list of
    // pointers is cheap to walk every frame.
    std::vector<std::unique_ptr<Entry>> entries;
    EndOfFrameHandlers::Id nextId = 0;
    bool running = false;
    // Entries marked removed and still listed.
    std::size_t removed = 0;
};

void DropRemoved(State& s) {
    if (s.removed == 0) return;
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& x) { return x->removed; });
    s.removed = 0;
}

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.EndOfFrameHandlers", [] {
            S().entries.clear();
            S().running = false;
            S().removed = 0;
        });
        return s;
    }();
    return *state;
}

// Ids grow with each Add and the order is that of the adds, so the list is sorted by id.
Entry* Find(State& s, EndOfFrameHandlers::Id id) {
    const auto at =
        std::lower_bound(s.entries.begin(), s.entries.end(), id,
                         [](const std::unique_ptr<Entry>& e, EndOfFrameHandlers::Id wanted) { return e->id < wanted; });
    if (at == s.entries.end() || (*at)->id != id || (*at)->removed) return nullptr;
    return at->get();
}

} // namespace

EndOfFrameHandlers::Id EndOfFrameHandlers::Add(std::function<void()> handler, const Object* owner) {
    State& s = S();
    const Id id = ++s.nextId;
    s.entries.push_back(std::make_unique<Entry>(
        Entry{id, std::move(handler), owner, owner ? owner->GetLivenessToken() : base::runtime::LivenessToken{}, false,
              false}));
    return id;
}

bool EndOfFrameHandlers::Remove(Id id) {
    State& s = S();
    Entry* e = Find(s, id);
    if (e == nullptr) return false;
    e->removed = true; // dropped after the pass, so a handler may remove itself
    ++s.removed;
    if (!s.running) DropRemoved(s);
    return true;
}

bool EndOfFrameHandlers::SetAsleep(Id id, bool asleep) {
    Entry* e = Find(S(), id);
    if (e == nullptr) return false;
    e->asleep = asleep;
    return true;
}

std::size_t EndOfFrameHandlers::Count() {
    std::size_t n = 0;
    for (const std::unique_ptr<Entry>& e : S().entries) n += e->removed ? 0 : 1;
    return n;
}

void EndOfFrameHandlers::RunAll() {
    State& s = S();
    if (s.running) return;
    s.running = true;
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *s.entries[i];
        if (e.removed || e.asleep || !e.handler) continue;
        if (e.owner && !e.ownerAlive.IsAlive()) continue;
        detail::Lifecycle::Guard(e.owner, [&e] { e.handler(); });
    }
    s.running = false;
    DropRemoved(s);
}

} // namespace engine
