/*
 * Collects named callbacks in one process-wide list and runs those not yet done, with a pending
 * flag that spares the walk when nothing was added.
 */
#include "engine/core/LoadHooks.h"

#include "engine/core/Log.h"

#include <exception>
#include <vector>

namespace engine {
namespace {

struct Hook {
    std::string name;
    void (*run)();
    bool done;
};

struct State {
    std::vector<Hook> hooks;
    bool pending = false;
};

// Not registered with Statics on purpose: hooks run once per process.
State& S() {
    static auto* state = new State();
    return *state;
}

} // namespace

bool LoadHooks::Register(std::string name, void (*hook)()) {
    State& s = S();
    for (const Hook& h : s.hooks) {
        if (h.name == name) return false;
    }
    s.hooks.push_back({std::move(name), hook, false});
    s.pending = true;
    return true;
}

void LoadHooks::RunPending() {
    State& s = S();
    if (!s.pending) return;
    s.pending = false;
    // Indexed because a hook may register another, which can move the vector's storage; the
    // newcomer then runs in this same pass.
    for (std::size_t i = 0; i < s.hooks.size(); ++i) {
        if (s.hooks[i].done) continue;
        // Set before the call, so a hook that throws or calls RunPending itself is not run again.
        s.hooks[i].done = true;
        try {
            s.hooks[i].run();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

bool LoadHooks::HasRun(const std::string& name) {
    for (const Hook& h : S().hooks) {
        if (h.name == name) return h.done;
    }
    return false;
}

} // namespace engine
