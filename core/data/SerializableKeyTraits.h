#pragma once
// How a SerializableDictionary tests its keys. Reference-like keys (engine handles, pointers, shared
// pointers) can be null; a destroyed engine object is not null (the plain null test) but is missing
// (the alive test), which only ClearNullKeys looks at. Value keys (enumerations, numbers) are never
// either.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>

namespace quarnis::Vanto::DataStructures {

template <class K>
struct SerializableKeyTraits {
    static constexpr bool CanBeNull = false;
    static constexpr bool IsNull(const K&) { return false; }
    static constexpr bool IsMissing(const K&) { return false; }
};

template <class T>
struct SerializableKeyTraits<engine::Ref<T>> {
    static constexpr bool CanBeNull = true;
    static bool IsNull(const engine::Ref<T>& key) { return key.IsNull(); }
    static bool IsMissing(const engine::Ref<T>& key) { return !key.IsAlive(); }
};

template <class T>
struct SerializableKeyTraits<T*> {
    static constexpr bool CanBeNull = true;
    static bool IsNull(T* key) { return key == nullptr; }
    static bool IsMissing(T* key) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return !engine::IsAlive(key);
        } else {
            return key == nullptr;
        }
    }
};

template <class T>
struct SerializableKeyTraits<std::shared_ptr<T>> {
    static constexpr bool CanBeNull = true;
    static bool IsNull(const std::shared_ptr<T>& key) { return key == nullptr; }
    static bool IsMissing(const std::shared_ptr<T>& key) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return !engine::IsAlive(key.get());
        } else {
            return key == nullptr;
        }
    }
};

} // namespace quarnis::Vanto::DataStructures
