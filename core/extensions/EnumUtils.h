#pragma once
// Stepping through an enumeration's values, and random values of one.

#include "base/runtime/DateTime.h"
#include "base/runtime/EnumReflection.h"
#include "base/runtime/SystemRandom.h"
#include "base/runtime/TypeCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quarnis::Utils {

struct EnumUtils {
    // The value after src in ascending order of the underlying values compared as unsigned numbers; the
    // first value after the last one, and for a src that is not a listed value. T must be a reflected
    // enumeration; any other T is std::invalid_argument.
    template <class T>
    static T Next(T src) {
        if constexpr (!base::runtime::ReflectedEnum<T>) {
            throw std::invalid_argument("Argument " + FullName<T>() + " is not an Enum");
        } else {
            std::vector<T> values = base::runtime::EnumValues<T>();
            using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
            std::stable_sort(values.begin(), values.end(),
                             [](T a, T b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
            const auto found = std::find(values.begin(), values.end(), src);
            if (found == values.end() || found + 1 == values.end()) return values.front();
            return *(found + 1);
        }
    }

private:
    template <class T>
    static std::string FullName() {
        const auto* info = base::runtime::TypeCatalogue::Find<T>();
        return info != nullptr ? info->FullName() : typeid(T).name();
    }
};

// Random values of TEnum from a generator of its own, seeded once per TEnum from the local time.
template <class TEnum>
class EnumClassUtils {
public:
    virtual ~EnumClassUtils() = default;

    // Every listed value equally likely.
    static TEnum Randomize() {
        const auto& values = base::runtime::EnumValues<TEnum>();
        return values[static_cast<std::size_t>(Random().Next(static_cast<std::int32_t>(values.size())))];
    }

protected:
    static base::runtime::SystemRandom& Random() {
        static base::runtime::SystemRandom random(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(base::runtime::DateTime::Now().Ticks())));
        return random;
    }
};

} // namespace quarnis::Utils
