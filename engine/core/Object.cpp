#include "engine/core/Object.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Statics.h"

#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The object table. Never reset: generations must keep growing so that handles from before a
// World::Reset stay stale.
struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a zero id is always null
    std::vector<std::uint32_t> free;
    int nextInstanceId = 0;
};

Table& T() {
    static Table* table = [] {
        auto* t = new Table();
        Statics::Register("engine.Object.instanceIds", [] { T().nextInstanceId = 0; });
        return t;
    }();
    return *table;
}

ObjectId Take(Object* object) {
    Table& t = T();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = object;
    return {index, t.slots[index].generation};
}

bool IsIdAlive(std::uint64_t key) {
    return Object::Find(ObjectId{static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32)}) !=
           nullptr;
}

} // namespace

Object::Object() : _id(Take(this)), _instanceId(--T().nextInstanceId) {}
Object::Object(std::string name) : Object() {
    _name = std::move(name);
}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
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
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

platform::runtime::LivenessToken Object::GetLivenessToken() const {
    return {&IsIdAlive, (std::uint64_t{_id.generation} << 32) | _id.index};
}

void Object::DestroyNow() {
    MarkDestroyed();
}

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
