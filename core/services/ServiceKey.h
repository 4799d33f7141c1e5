#pragma once
// Registry keys: the type argument T of a registry operation. Each key type gets a small dense slot
// number the first time it is used, so that a look-up is an index into a table instead of a hash of the
// type's name; the slot table itself is keyed by std::type_index. Slots describe types, not game state,
// so they are never reset.

#include <cstddef>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

class ServiceKey {
public:
    template <class T>
    static std::size_t Slot() {
        static const std::size_t slot = SlotFor(std::type_index(typeid(T)));
        return slot;
    }

    static std::size_t SlotFor(std::type_index type);
    static std::type_index TypeOf(std::size_t slot);
};

} // namespace quarnis
