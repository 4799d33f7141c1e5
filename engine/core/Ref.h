#pragma once
// A weak, generational handle to an engine object (scene object, component, asset). It never owns
// its target and reads as empty once the target is destroyed: Get() gives nullptr and `ref == nullptr`
// is true, which is the game code's destroyed-object test. IsNull() is the plain null test, true
// only for a handle that never pointed at anything.

#include "engine/core/Object.h"
#include "engine/core/ObjectId.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

// T may be incomplete where a Ref<T> is only declared (a record that names a type whose header
// includes the record).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? target->Id() : ObjectId{}) {}
    template <class U>
        requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _id(other.Id()) {}

        // The target, or nullptr when it has been destroyed.
        T* Get() const {
            static_assert(std::derived_from<T, Object>, "Ref<T> needs an engine object type");
            return static_cast<T*>(Object::Find(_id));
        }
        // The target; throws when it has been destroyed, as touching a destroyed object does.
        T* operator->() const {
            T* target = Get();
            if (!target)
                throw std::logic_error("The object of type '" + std::string(typeid(T).name()) +
                                       "' has been destroyed but you are still trying to access it.");
            return target;
        }
        T& operator*() const { return *operator->(); }

        bool IsAlive() const { return Get() != nullptr; }
        explicit operator bool() const { return IsAlive(); }
        // The plain null test: a handle to a destroyed object is not null.
        bool IsNull() const { return !_id; }
        ObjectId Id() const { return _id; }
        void Reset() { _id = {}; }

        template <class U>
        friend bool operator==(const Ref& a, const Ref<U>& b) {
            return a._id == b.Id();
        }
        friend bool operator==(const Ref& a, const T* b) { return a._id == (b ? b->Id() : ObjectId{}); }
        // Equal to none when empty or dead.
        friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }

    private:
        ObjectId _id;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<engine::ObjectId>{}(r.Id()); }
};
