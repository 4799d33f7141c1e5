#pragma once
// Finding and registering services in the global game object's registry without its header: code that
// only uses services includes this; only the code that drives the global object includes AGame.h.
// These are the registry operations of AGame's static facade, with the same rules: the key is always
// the type argument T; while the quitting flag is set every operation does nothing and returns none or
// false; before there is a global object look-ups find nothing and registrations are dropped.

#include "core/services/ServiceKey.h"
#include "core/services/ServiceRegistry.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace quarnis {

class AGame;

namespace detail {

// The current global object's registry, reached from templates without its header. Its state is kept
// by the global game object (AGame.cpp), which is the only writer.
class ServiceFacade {
public:
    static bool IsQuitting() { return s_quitting.load(std::memory_order_relaxed); }
    // The current global object's table; null while quitting or without one.
    static const ServiceRegistry* Current() { return IsQuitting() ? nullptr : s_registry; }

    // A null service is an error (but not while quitting).
    static void Register(std::size_t slot, const std::type_info& key, ServiceEntry entry);
    // Only when `identity` is that of the object registered under the slot.
    static bool Unregister(std::size_t slot, const std::type_info& key, const void* identity);

private:
    friend class quarnis::AGame;
    // Set from the destruction of the current global object until the next one wakes.
    static inline std::atomic<bool> s_quitting{false};
    static inline const ServiceRegistry* s_registry = nullptr;
};

} // namespace detail

// The service under T, or none. One flag test, one indexed look-up, no allocation.
template <class T>
T* Service() {
    const ServiceRegistry* registry = detail::ServiceFacade::Current();
    const ServiceEntry* entry = registry != nullptr ? registry->Find(ServiceKey::Slot<T>()) : nullptr;
    return entry != nullptr ? static_cast<T*>(entry->service) : nullptr;
}

template <class T>
bool TryGetService(T*& service) {
    service = Service<T>();
    return service != nullptr;
}

template <class T>
bool IsServiceRegistered() {
    return Service<T>() != nullptr;
}

// A null service is an std::invalid_argument error (silently ignored while quitting). The registry
// does not own a service given by plain pointer: components belong to their scene object, other
// objects to whoever registered them.
template <class T>
void RegisterService(T* service) {
    detail::ServiceFacade::Register(ServiceKey::Slot<T>(), typeid(T), ServiceEntry::Of(service, nullptr));
}
// The registry shares the ownership of a plain object given by shared pointer while it holds it.
template <class T>
void RegisterService(std::shared_ptr<T> service) {
    T* raw = service.get();
    detail::ServiceFacade::Register(ServiceKey::Slot<T>(), typeid(T), ServiceEntry::Of(raw, std::move(service)));
}
template <class T>
void RegisterService(std::nullptr_t) {
    RegisterService<T>(static_cast<T*>(nullptr));
}

// Removes the registration only when this very object is the one registered under T.
template <class T>
bool UnregisterService(const T* service) {
    return detail::ServiceFacade::Unregister(ServiceKey::Slot<T>(), typeid(T), ServiceEntry::Identity(service));
}
// Removes whatever is registered under T and returns it (none when nothing is).
template <class T>
T* UnregisterService() {
    T* service = Service<T>();
    if (service != nullptr) UnregisterService<T>(service);
    return service;
}

} // namespace quarnis
