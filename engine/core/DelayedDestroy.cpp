#include "engine/core/DelayedDestroy.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A due time reached exactly must not be missed by accumulated float steps.
constexpr double kTimeSlack = 1e-6;

struct Pending {
    ObjectId id;
    double due = 0.0;
};

struct State {
    std::vector<Pending> pending;
    bool joined = false;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.DelayedDestroy", [] { S().pending.clear(); });
        return s;
    }();
    return *state;
}

void RunDue(void*) {
    State& s = S();
    if (s.pending.empty()) return;
    const double now = Time::TimeAsDouble();
    // Collected first: destroying may run code that asks for more delayed destructions.
    std::erase_if(s.pending, [&](const Pending& p) {
        if (now + kTimeSlack < p.due) return false;
        if (Object* object = Object::Find(p.id)) Object::Destroy(object);
        return true;
    });
}

} // namespace

void Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    if (!(delay > 0.0f)) {
        Object::Destroy(object);
        return;
    }
    State& s = S();
    if (!s.joined) {
        // Handlers belong to code, not to a world: joined once, kept across resets.
        FramePhases::Add(FramePhase::AfterFrameRoutines, &RunDue);
        s.joined = true;
    }
    s.pending.push_back({object->Id(), Time::TimeAsDouble() + static_cast<double>(delay)});
}

std::size_t PendingDelayedDestroyCount() { return S().pending.size(); }

} // namespace engine
