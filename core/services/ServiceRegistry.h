#pragma once
// The table behind the global game object's registry: one entry per key slot, and the order in which
// keys were first registered. An entry keeps the object as a pointer of its key's type, its
// most-derived address for identity tests across interfaces, the handler interfaces it implements, a
// handle when it is an engine component (a destroyed component reads as absent) and, for plain objects
// handed over by shared pointer, a share of their ownership.

#include "core/services/IApplicationPauseHandler.h"
#include "core/services/IApplicationQuitHandler.h"
#include "core/services/IOnEndOfFrameHandler.h"
#include "core/services/IUpdateHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace quarnis {

struct ServiceHooks {
    IApplicationPauseHandler* pause = nullptr;
    IUpdateHandler* update = nullptr;
    IOnEndOfFrameHandler* endOfFrame = nullptr;
    IApplicationQuitHandler* quit = nullptr;
};

struct ServiceEntry {
    void* service = nullptr;
    const void* identity = nullptr;
    std::shared_ptr<void> owner;
    engine::Ref<engine::Component> component;
    bool isComponent = false;
    ServiceHooks hooks;

    explicit operator bool() const { return service != nullptr; }
    bool IsAlive() const { return service != nullptr && (!isComponent || component.IsAlive()); }

    template <class T>
    static ServiceEntry Of(T* service, std::shared_ptr<void> owner) {
        ServiceEntry e;
        e.service = const_cast<std::remove_const_t<T>*>(service);
        e.identity = Identity(service);
        e.owner = std::move(owner);
        if constexpr (std::is_polymorphic_v<T>) {
            e.hooks.pause = dynamic_cast<IApplicationPauseHandler*>(service);
            e.hooks.update = dynamic_cast<IUpdateHandler*>(service);
            e.hooks.endOfFrame = dynamic_cast<IOnEndOfFrameHandler*>(service);
            e.hooks.quit = dynamic_cast<IApplicationQuitHandler*>(service);
            if (auto* component = dynamic_cast<engine::Component*>(service)) {
                e.isComponent = true;
                e.component = component;
            }
        }
        return e;
    }

    // The address of the whole object, equal whichever interface the pointer was taken through.
    template <class T>
    static const void* Identity(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }
};

class ServiceRegistry {
public:
    // The live entry under a slot, or null.
    const ServiceEntry* Find(std::size_t slot) const {
        if (slot >= _entries.size() || !_entries[slot].IsAlive()) return nullptr;
        return &_entries[slot];
    }
    // The entry under a slot, also one whose component was destroyed; null when the slot is empty.
    const ServiceEntry* FindAny(std::size_t slot) const {
        if (slot >= _entries.size() || !_entries[slot]) return nullptr;
        return &_entries[slot];
    }

    // Sets the entry and returns the one it replaces (empty when none); a replaced key keeps its place.
    ServiceEntry Set(std::size_t slot, ServiceEntry entry);
    // Removes and returns the entry (empty when none).
    ServiceEntry Remove(std::size_t slot);
    // Slots holding an entry, in the order their keys were first registered.
    const std::vector<std::size_t>& Order() const { return _order; }
    // Empties the table; returns the entries so that owned objects outlive the caller's last use.
    std::vector<ServiceEntry> TakeAll();
    bool Empty() const { return _order.empty(); }

private:
    std::vector<ServiceEntry> _entries;
    std::vector<std::size_t> _order;
};

} // namespace quarnis
