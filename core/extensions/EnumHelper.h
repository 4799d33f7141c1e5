#pragma once
// Whether a value is one of a few candidates, compared in order up to the first match.

#include <concepts>
#include <span>

namespace quarnis::Vanto::Utils::Helpers {

struct EnumHelper {
    template <class T, class... Candidates>
        requires(std::convertible_to<Candidates, T>&&...)
    static bool IsOneOf(T value, Candidates... candidates) {
        static_assert(sizeof...(Candidates) >= 1 && sizeof...(Candidates) <= 4, "one to four candidates");
        return ((value == candidates) || ...);
    }

    template <class T>
    static bool IsOneOf(T value, std::span<const T> comparisons) {
        for (const T& c : comparisons)
            if (value == c) return true;
        return false;
    }
};

} // namespace quarnis::Vanto::Utils::Helpers
