/*
 * Keeps started routines in a table of slots and carries each from wait to wait until it ends or
 * is stopped. Start and StartChild fill a slot and run the first step at once; later steps come
 * from Phase, shared by the three frame-loop calls, which asks each wait whether it is over.
 * Endings go through Kill, which makes the handle stale, destroys the coroutine and releases the
 * routines waiting for it. Freed slots stay unused until Compact, so a walk over the start order
 * can go on while routines start and stop. The shared state has no lock.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

#include <exception>
#include <string>
#include <vector>

namespace engine {
namespace {

using detail::WaitKind;

// The generation outlives the routine: it starts at 1 and Kill raises it, so once routine {3, 1}
// has ended, slot 3 is next handed out as {3, 2} and the old handle no longer matches.
struct Record {
    Routine::Handle handle;
    std::uint32_t generation = 1;
    ObjectId owner;
    RoutineHandle parent;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
};

struct State {
    std::vector<Record> records{Record{}}; // index 0 unused: a zero handle is empty
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> retired; // freed during a phase; reusable after the next compaction
    std::vector<std::uint32_t> order;   // live routines in start order (dead ones until compaction)
    std::size_t liveCount = 0;
    long long endOfFramePhase = 0;
};

// Accumulated time must not miss a target it reached exactly.
constexpr double kTimeSlack = 1e-6;

void KillAll();

// Allocated once and not deleted, so the state can still be reached while other static objects are
// being destroyed. The registered callback calls S() itself and so must not run before this
// initialiser has returned.
State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.RoutineScheduler", [] {
            KillAll();
            S().endOfFramePhase = 0;
        });
        return s;
    }();
    return *state;
}

// Gives null for an empty handle, an index past the table and a slot whose routine has ended. The
// pointer holds only until the next NewRecord, which may move the table.
Record* Live(RoutineHandle h) {
    State& s = S();
    if (!h || h.index >= s.records.size()) return nullptr;
    Record& r = s.records[h.index];
    return (r.live && r.generation == h.generation) ? &r : nullptr;
}

RoutineHandle HandleOf(std::uint32_t index) { return {index, S().records[index].generation}; }

void Resume(std::uint32_t index);

// Routines waiting for this one: resumed now when it finished, or on the next frame when it was stopped.
void ReleaseWaiters(RoutineHandle ended, bool finished) {
    State& s = S();
    // The size is read again on each turn because a resumed waiter can start routines, which
    // append to the order. They can move the table too, so `r` is not touched after Resume.
    for (std::size_t i = 0; i < s.order.size(); ++i) {
        const std::uint32_t index = s.order[i];
        Record& r = s.records[index];
        if (!r.live || r.running) continue;
        auto& wait = r.handle.promise().wait;
        if (wait.kind != WaitKind::Routine || wait.child != ended) continue;
        if (finished) {
            Resume(index);
        } else {
            // The wait is turned into a plain frame wait: stopped in frame 10, the waiter is
            // passed over by ResumeFrameWaits until the count is 11.
            wait.kind = WaitKind::NextFrame;
            wait.frame = Time::FrameCount();
        }
    }
}

void Kill(std::uint32_t index, bool finished) {
    State& s = S();
    Record& r = s.records[index];
    if (!r.live) return;
    // A coroutine must not be destroyed while it is executing, so the request is only noted;
    // Resume carries it out once the routine has suspended.
    if (r.running) {
        r.stopRequested = true;
        return;
    }
    // What is needed later is copied out first: destroying the frame ends its promise and wait,
    // and the destructors in it may start routines and move the table.
    const RoutineHandle self = HandleOf(index);
    auto& wait = r.handle.promise().wait;
    const RoutineHandle child = wait.kind == WaitKind::Routine ? wait.child : RoutineHandle{};
    const ObjectId owner = r.owner;
    Routine::Handle handle = r.handle;
    // The slot is dead and its handle stale before a destructor runs, so a Stop on the same handle
    // from there finds nothing to end.
    r.live = false;
    r.handle = nullptr;
    ++r.generation;
    --s.liveCount;
    s.retired.push_back(index);
    RoutineScheduler::CountRoutine(owner, -1);
    {
        detail::Lifecycle::CallbackScope scope;
        handle.destroy(); // runs the destructors of the routine's locals
    }
    // A child awaited by this routine goes with it.
    if (Record* c = Live(child); c && c->parent == self) Kill(child.index, false);
    ReleaseWaiters(self, finished);
}

// Runs one step, up to the next suspension or the end. The slot must be live and not already
// running.
void Resume(std::uint32_t index) {
    State& s = S();
    {
        Record& r = s.records[index];
        r.running = true;
        auto& promise = r.handle.promise();
        promise.manual = false;
        promise.wait.kind = WaitKind::None;
        detail::Lifecycle::CallbackScope scope;
        r.handle.resume();
    }
    Record& r = s.records[index]; // the vector may have grown while the routine ran
    r.running = false;
    // An end by exception also counts as finished: the error is logged and the waiters are resumed
    // at once. Reaching the end wins over a stop requested during the same step.
    if (r.handle.done()) {
        if (std::exception_ptr error = r.handle.promise().error) Log::Exception(error, Object::Find(r.owner));
        Kill(index, true);
    } else if (r.stopRequested) {
        Kill(index, false);
    }
}

// Shifts entries of the order, so it belongs after a walk, not inside one. Dead entries leave the
// order before their slots become free; otherwise a reused slot would stand there twice and be
// visited twice in one phase.
void Compact() {
    State& s = S();
    if (s.retired.empty()) return;
    std::erase_if(s.order, [&](std::uint32_t i) { return !s.records[i].live; });
    s.free.insert(s.free.end(), s.retired.begin(), s.retired.end());
    s.retired.clear();
}

void KillAll() {
    State& s = S();
    // Routines started by destructors during the walk are appended and ended too. One that is
    // running is only marked, and stays in the order after Compact.
    for (std::size_t i = 0; i < s.order.size(); ++i) Kill(s.order[i], false);
    Compact();
}

std::uint32_t NewRecord(Routine routine, ObjectId owner, RoutineHandle parent) {
    State& s = S();
    std::uint32_t index;
    if (!s.free.empty()) {
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.records.size());
        s.records.push_back({});
        // An index is in at most one of the lists at a time (and in the order once): each as large as
        // the records, they never grow in a frame that does not make a record, however many routines
        // end in one phase.
        const std::size_t room = s.records.capacity();
        s.free.reserve(room);
        s.retired.reserve(room);
        s.order.reserve(room);
    }
    Record& r = s.records[index];
    r.handle = routine.Release();
    r.owner = owner;
    r.parent = parent;
    r.live = true;
    r.running = false;
    r.stopRequested = false;
    // Set before the first step, so the routine can be identified as soon as it runs. A reused
    // slot keeps the generation that Kill left in it.
    r.handle.promise().self = HandleOf(index);
    r.handle.promise().owner = owner;
    s.order.push_back(index);
    ++s.liveCount;
    return index;
}

// Resumes the routines whose wait `ready` accepts. A condition that throws ends only its own
// routine, whose waiters go on in the next frame; the walk continues with the next entry.
template <class Ready>
void Phase(Ready&& ready) {
    State& s = S();
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = s.order[i];
        Record& r = s.records[index];
        if (!r.live || r.running) continue;
        bool resume = false;
        try {
            resume = ready(r.handle.promise().wait);
        } catch (...) {
            Log::Exception(std::current_exception(), Object::Find(r.owner));
            Kill(index, false);
            continue;
        }
        if (resume) Resume(index);
    }
    Compact();
}

} // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, ScriptBehaviour& owner) {
    if (!routine.Valid() || routine.Done()) return {};
    SceneObject* object = owner.GetSceneObject();
    if (owner.IsDestroyed() || detail::Lifecycle::IsDestroying(owner)) {
        // From OnDisable or OnDestroy of a dying behaviour: the routine would outlive it.
        Log::Error("Routine couldn't be started because the behaviour on '" + object->Name() + "' is being destroyed!",
                   &owner);
        return {};
    }
    if (!object->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the scene object '" + object->Name() + "' is inactive!",
                   &owner);
        return {};
    }
    const std::uint32_t index = NewRecord(std::move(routine), owner.Id(), {});
    // Counted before the first step, because a routine that ends in it is counted down by Kill: 0,
    // 1, 0 rather than 0, -1, 0.
    CountRoutine(owner.Id(), +1);
    // Read before Resume: if the routine ends there, the slot's generation has moved on and would
    // name its next occupant.
    const RoutineHandle handle = HandleOf(index);
    Resume(index);
    return handle;
}

// The recorded parent is what lets Kill end the child together with the routine awaiting it.
// Unlike Start, this does not check the owner's state.
RoutineHandle RoutineScheduler::StartChild(Routine child, RoutineHandle parent, ObjectId owner) {
    if (!child.Valid() || child.Done()) return {};
    const std::uint32_t index = NewRecord(std::move(child), owner, parent);
    CountRoutine(owner, +1);
    const RoutineHandle handle = HandleOf(index);
    Resume(index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Live(handle)) Kill(handle.index, false);
}

void RoutineScheduler::StopAllOf(ScriptBehaviour& owner) {
    if (owner._routineCount == 0) return; // most behaviours run none: skip the walk
    State& s = S();
    const ObjectId id = owner.Id();
    for (std::size_t i = 0; i < s.order.size(); ++i) {
        const Record& r = s.records[s.order[i]];
        if (r.live && r.owner == id) Kill(s.order[i], false);
    }
}

// Called with +1 at each start and -1 in Kill. The owner is looked up by id, and nothing changes
// when the lookup gives no ScriptBehaviour.
void RoutineScheduler::CountRoutine(ObjectId owner, int delta) {
    if (auto* behaviour = dynamic_cast<ScriptBehaviour*>(Object::Find(owner))) behaviour->_routineCount += delta;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return Live(handle) != nullptr; }

ObjectId RoutineScheduler::OwnerOf(RoutineHandle handle) {
    const Record* r = Live(handle);
    return r ? r->owner : ObjectId{};
}
std::size_t RoutineScheduler::Count() { return S().liveCount; }
long long RoutineScheduler::EndOfFramePhase() { return S().endOfFramePhase; }

void RoutineScheduler::ResumeAfterFixedStep() {
    const long long step = Time::FixedStepCount();
    // The comparison is strict: a wait holding step 7 stays asleep while the count is 7 and
    // resumes at 8.
    Phase([step](const detail::RoutineWait& w) { return w.kind == WaitKind::FixedStep && w.fixedStep < step; });
}

void RoutineScheduler::ResumeFrameWaits() {
    const long long frame = Time::FrameCount();
    const double time = Time::TimeAsDouble();
    const double unscaled = Time::UnscaledTimeAsDouble();
    // The clocks are read once above, so the whole phase judges by the same time. With the slack,
    // a target of 2.0 is met at 1.9999995.
    Phase([&](const detail::RoutineWait& w) {
        if (w.frame >= frame) return false;
        switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time + kTimeSlack >= w.until;
        case WaitKind::RealSeconds: return unscaled + kTimeSlack >= w.until;
        // With waitWhileTrue false the routine resumes when the predicate gives true; with it
        // true, when the predicate gives false.
        case WaitKind::Predicate: return w.predicate() != w.waitWhileTrue;
        case WaitKind::Custom: return !w.custom->KeepWaiting();
        default: return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the walk: in phase 5 a wait holding 4 resumes, while one taken during the walk
    // holds 5 and is left for phase 6.
    const long long phase = ++S().endOfFramePhase;
    Phase([phase](const detail::RoutineWait& w) { return w.kind == WaitKind::EndOfFrame && w.endOfFrame < phase; });
}

} // namespace engine
