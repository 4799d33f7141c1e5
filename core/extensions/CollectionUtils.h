#pragma once
// Queries on sequences: position of a value, emptiness, and whether a sequence is in order.

#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>

namespace quarnis::Vanto::Core::Utils {

struct CollectionUtils {
    // Position of the first element equal to value, or -1.
    template <std::ranges::input_range R, class T>
    static int IndexOf(const R& source, const T& value) {
        int index = 0;
        for (const auto& element : source) {
            if (element == value) return index;
            ++index;
        }
        return -1;
    }

    // True for an absent or empty sequence.
    template <std::ranges::range R>
    static bool IsNullOrEmpty(const R* source) {
        return source == nullptr || std::ranges::begin(*source) == std::ranges::end(*source);
    }

    // True when no element compares greater than the one after it (comparison(previous, next) > 0);
    // equal neighbours are allowed and sequences of 0 or 1 elements are ordered.
    template <std::ranges::input_range R, class Comparison>
        requires std::invocable<Comparison&, std::ranges::range_reference_t<const R>,
                                std::ranges::range_reference_t<const R>>
    static bool IsOrdered(const R& source, Comparison comparison) {
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) return true;
        auto previous = it;
        for (++it; it != end; previous = it, ++it)
            if (std::invoke(comparison, *previous, *it) > 0) return false;
        return true;
    }

    // The same by the key of each element, compared by the key type's own ordering.
    template <std::ranges::input_range R, class KeySelector>
        requires std::invocable<KeySelector&, std::ranges::range_reference_t<const R>>
    static bool IsOrdered(const R& source, KeySelector keySelector) {
        return IsOrdered(source, [&keySelector](const auto& a, const auto& b) {
            return Compare(std::invoke(keySelector, a), std::invoke(keySelector, b));
        });
    }

    // The same by the element type's own ordering (the default comparer).
    template <std::ranges::input_range R>
    static bool IsOrdered(const R& source) {
        return IsOrdered(source, [](const auto& a, const auto& b) { return Compare(a, b); });
    }

private:
    template <class K>
    static int Compare(const K& a, const K& b) {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
};

} // namespace quarnis::Vanto::Core::Utils
