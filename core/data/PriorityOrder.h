#pragma once
// The ordering a priority list sorts its items by: the item's own typed CompareTo, else its untyped
// one, else the type's built-in order. Items held by pointer (raw or smart) are compared through it;
// a null item cannot be ordered and is refused.

#include "core/data/IComparable.h"

#include <concepts>
#include <stdexcept>

namespace quarnis::detail {

template <class T>
concept PointerLike = requires(const T& p) {
    *p;
    { p == nullptr } -> std::convertible_to<bool>;
};

template <class T>
void RequireNotNull(const T& item) {
    if constexpr (PointerLike<T>) {
        if (item == nullptr) throw std::invalid_argument("A priority list item must not be null");
    }
}

// Negative, zero or positive as a sorts before, with or after b.
template <class T>
int ComparePriority(const T& a, const T& b) {
    if constexpr (requires {
                      { a.CompareTo(b) } -> std::convertible_to<int>;
                  }) {
        return a.CompareTo(b);
    } else if constexpr (requires {
                             { (*a).CompareTo(*b) } -> std::convertible_to<int>;
                         }) {
        RequireNotNull(a);
        RequireNotNull(b);
        return (*a).CompareTo(*b);
    } else if constexpr (requires(const IComparable<>* p) {
                             { (*a).CompareTo(p) } -> std::convertible_to<int>;
                         }) {
        RequireNotNull(a);
        RequireNotNull(b);
        return (*a).CompareTo(static_cast<const IComparable<>*>(&*b));
    } else {
        static_assert(std::totally_ordered<T>, "priority list items must be comparable");
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

} // namespace quarnis::detail
