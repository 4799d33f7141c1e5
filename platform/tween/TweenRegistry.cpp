#include "platform/tween/TweenRegistry.h"

#include "platform/tween/TweenControl.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace platform::tween::detail {
namespace {

// Records made when the pool first grows.
constexpr std::size_t kFirstBatch = 8;

struct State {
    std::vector<std::unique_ptr<Record[]>> batches; // stable addresses
    std::vector<Record*> records;                   // index = slot
    std::vector<std::uint32_t> freeSlots;
    std::vector<Record*> list; // top level, in the order made; may hold killed or nested ones until flushed
    std::vector<Record*> pendingFree;
    std::vector<Record*> freeing; // the batch being given back (kept for its capacity)
    bool unlistPending = false;
    int depth = 0;
};

// Never destroyed: a tween killed from a static destructor at exit still finds its registry.
State& S() {
    static auto* state = new State();
    return *state;
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.tween", [] { Registry::Reset(); });
    return true;
}();

bool Stale(const Record* r) { return !r->alive || r->parent != nullptr; }

void EraseFromList(const Record* r) {
    std::vector<Record*>& list = S().list;
    // From the back: the tween killed or nested is most often the newest.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] == r) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void Free(Record& r) {
    if (!r.inUse) return;
    for (SequenceItem& item : r.items) {
        if (item.child != nullptr) Free(*item.child);
    }
    // Keep the memory of the timeline and the id for the next user of the slot.
    std::vector<SequenceItem> items = std::move(r.items);
    items.clear();
    std::string id = std::move(r.stringId);
    id.clear();
    engine::AnimationCurve curve = std::move(r.curve);
    const std::uint32_t slot = r.slot;
    std::uint32_t generation = r.generation + 1;
    if (generation == 0) generation = 1;
    r = Record{};
    r.slot = slot;
    r.generation = generation;
    r.items = std::move(items);
    r.stringId = std::move(id);
    r.curve = std::move(curve);
    S().freeSlots.push_back(slot);
}

// Unlists and gives back the killed records; a destructor of a callback that kills more tweens adds
// to the next batch of the same loop.
void Flush() {
    State& s = S();
    ++s.depth;
    while (!s.pendingFree.empty() || s.unlistPending) {
        std::swap(s.freeing, s.pendingFree);
        if (!s.unlistPending && s.freeing.size() <= 4) {
            for (const Record* r : s.freeing) EraseFromList(r);
        } else {
            std::erase_if(s.list, Stale);
        }
        s.unlistPending = false;
        for (Record* r : s.freeing) Free(*r);
        s.freeing.clear();
    }
    --s.depth;
}

void MarkDead(Record& r) {
    r.alive = false;
    r.playing = false;
    for (SequenceItem& item : r.items) {
        if (item.child != nullptr && item.child->alive) MarkDead(*item.child);
    }
}

// A new high of tweens alive at once: as many records again as there are, so that the highs that
// allocate come geometrically rarer.
void Grow(State& s) {
    const std::size_t made = s.records.size();
    const std::size_t batch = std::max<std::size_t>(made, kFirstBatch);
    s.batches.push_back(std::make_unique<Record[]>(batch));
    Record* fresh = s.batches.back().get();
    // None of the lists holds a record twice: room for every record now, so that killing and
    // freeing tweens later never grows them in a frame.
    const std::size_t room = made + batch;
    for (std::vector<Record*>* records : {&s.records, &s.list, &s.pendingFree, &s.freeing})
        if (records->capacity() < room) records->reserve(room);
    if (s.freeSlots.capacity() < room) s.freeSlots.reserve(room);
    for (std::size_t i = 0; i < batch; ++i) {
        fresh[i].slot = static_cast<std::uint32_t>(made + i);
        s.records.push_back(&fresh[i]);
    }
    // The lowest slot is taken first.
    for (std::size_t i = batch; i-- > 0;) s.freeSlots.push_back(fresh[i].slot);
}

} // namespace

Registry::Busy::Busy() { ++S().depth; }

Registry::Busy::~Busy() {
    if (--S().depth == 0) Flush();
}

Record& Registry::Create(Record::Kind kind) {
    State& s = S();
    if (s.freeSlots.empty()) Grow(s);
    Record* r = s.records[s.freeSlots.back()];
    s.freeSlots.pop_back();
    r->inUse = true;
    r->alive = true;
    r->kind = kind;
    s.list.push_back(r);
    return *r;
}

Record* Registry::Find(std::uint32_t slot, std::uint32_t generation) {
    const State& s = S();
    if (slot >= s.records.size()) return nullptr;
    Record* r = s.records[slot];
    return r->generation == generation && r->alive ? r : nullptr;
}

void Registry::Unlist(Record& record) {
    if (S().depth == 0) {
        EraseFromList(&record);
    } else {
        S().unlistPending = true;
    }
}

void Registry::Kill(Record& record, bool runCallback) {
    if (!record.alive) return;
    Busy busy;
    MarkDead(record);
    if (record.parent == nullptr) S().pendingFree.push_back(&record);
    if (runCallback) Call(record, &Record::onKill);
}

void Registry::Call(Record& record, Callback Record::*slot) {
    Callback& stored = record.*slot;
    if (!stored) return;
    Callback running = std::move(stored);
    stored = nullptr;
    struct PutBack {
        Callback& stored;
        Callback& running;
        ~PutBack() {
            if (!stored) stored = std::move(running);
        }
    } putBack{stored, running};
    running();
}

void Registry::Failed(Record& top) {
    engine::Log::Exception(std::current_exception(), top.target.Get());
    Kill(top, false);
}

std::size_t Registry::ActiveCount() {
    std::size_t n = 0;
    for (const Record* r : S().list) n += Stale(r) ? 0 : 1;
    return n;
}

std::size_t Registry::Made() { return S().records.size(); }

const std::vector<Record*>& Registry::TopLevel() { return S().list; }

void Registry::RunPass(UpdateKind kind, double scaledDelta, double unscaledDelta) {
    Busy busy;
    const std::size_t count = S().list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *S().list[i]; // read again each time: a callback may grow the list
        if (Stale(&r) || r.updateKind != kind) continue;
        if (TargetGone(r)) {
            Guarded(r, [&r] { Kill(r, true); });
            continue;
        }
        if (!r.playing) continue;
        const double dt = r.independent ? unscaledDelta : scaledDelta;
        Guarded(r, [&r, dt] { Control::Update(r, dt); });
    }
}

void Registry::Reset() {
    State& s = S();
    s.list.clear();
    s.pendingFree.clear();
    s.unlistPending = false;
    s.depth = 0;
    for (Record* r : s.records) {
        r->alive = false;
        Free(*r);
    }
}

} // namespace platform::tween::detail
