#pragma once
// Whether a skin bundle's entry counts as present: an object or a text counts only when it holds
// something (an entry holding nothing is absent); plain values (colours, placements, localized strings)
// count whatever they hold.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <type_traits>

namespace quarnis {

template <class T>
struct SkinValueTraits {
    static bool IsEmpty(const T&) { return false; }
};

template <class T>
struct SkinValueTraits<std::shared_ptr<T>> {
    static bool IsEmpty(const std::shared_ptr<T>& value) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return !engine::IsAlive(value.get());
        } else {
            return value == nullptr;
        }
    }
};

template <class T>
struct SkinValueTraits<engine::Ref<T>> {
    static bool IsEmpty(const engine::Ref<T>& value) { return !value.IsAlive(); }
};

template <>
struct SkinValueTraits<std::string> {
    static bool IsEmpty(const std::string& value) { return value.empty(); }
};

} // namespace quarnis
