#include "engine/core/Object.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectDeaths.h"
#include "engine/core/Statics.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slots in fixed pages that never move, so that a liveness token can read a slot's generation directly
// however far the table grows; a look-up costs one load more than a plain array.
class Slots {
public:
    Slot& operator[](std::uint32_t index) { return _pages[index >> kPageBits][index & (kPageSize - 1)]; }
    const Slot& operator[](std::uint32_t index) const { return _pages[index >> kPageBits][index & (kPageSize - 1)]; }
    std::uint32_t Size() const { return _size; }
    std::uint32_t Append() {
        if (_size % kPageSize == 0) _pages.push_back(std::make_unique<Slot[]>(kPageSize));
        return _size++;
    }

private:
    static constexpr std::uint32_t kPageBits = 10;
    static constexpr std::uint32_t kPageSize = 1u << kPageBits;

    std::vector<std::unique_ptr<Slot[]>> _pages;
    std::uint32_t _size = 0;
};

// The object table. Never reset: generations must keep growing so that handles from before a
// World::Reset stay stale. Never freed either, so that liveness tokens stay readable to the end.
struct Table {
    Table() { slots.Append(); } // slot 0 is never used, so a zero id is always null
    Slots slots;
    std::vector<std::uint32_t> free;
    int nextInstanceId = 0;
    int nextStoredId = 0;
};

std::atomic<Table*> g_table{nullptr};
std::uint64_t g_deaths = 0;

Table& T();

Table& MakeTable() {
    static Table* table = [] {
        auto* t = new Table();
        Statics::Register("engine.Object.instanceIds", [] {
            T().nextInstanceId = 0;
            T().nextStoredId = 0;
        });
        return t;
    }();
    g_table.store(table, std::memory_order_release);
    return *table;
}

Table& T() {
    Table* table = g_table.load(std::memory_order_acquire);
    return table ? *table : MakeTable();
}

ObjectId Take(Object* object) {
    Table& t = T();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = t.slots.Append();
    }
    t.slots[index].object = object;
    return {index, t.slots[index].generation};
}

} // namespace

Object::Object()
    : _id(Take(this)), _slotGeneration(&T().slots[_id.index].generation), _instanceId(--T().nextInstanceId) {}
Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    ++g_deaths;
    Table& t = T();
    Slot& slot = t.slots[_id.index];
    if (slot.object == this) {
        slot.object = nullptr;
        ++slot.generation;
        t.free.push_back(_id.index);
    }
}

Object* Object::Find(ObjectId id) {
    if (!id) return nullptr;
    const Table& t = T();
    if (id.index >= t.slots.Size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::uint64_t ObjectDeaths::Count() { return g_deaths; }

base::runtime::LivenessToken Object::GetLivenessToken() const { return {_slotGeneration, _id.generation}; }

void Object::DestroyNow() { MarkDestroyed(); }

void Object::TakeStoredInstanceId() { _instanceId = ++T().nextStoredId; }

void Object::Destroy(Object* object) {
    if (!IsAlive(object)) return;
    detail::Lifecycle::QueueDestroy(object->Id());
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    object->DestroyNow();
    detail::Lifecycle::FlushIfSafe();
}

} // namespace engine
