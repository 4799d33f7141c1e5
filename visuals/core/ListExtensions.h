#pragma once
// List helpers of the effects framework (not the game framework's list helpers of the same name).
// Random choices draw from the engine's seeded generator; integer ranges exclude their upper end.
//
// ForAll converts pointer elements to another pointer type as the host runtime's lazy cast does: a
// null element stays null, an element of another type throws engine::InvalidCastException when the
// walk reaches it.

#include "engine/assets/InvalidCastException.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quarnis::Lumetra {

struct ListExtensions {
    // The type's empty value for an empty list.
    template <class T>
    static T RandomFromList(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[RandomIndex(list.size())];
    }
    // Up to `number` distinct positions, drawn again while a drawn one is taken already.
    template <class T>
    static std::vector<T> RandomFromList(const std::vector<T>& list, int number) {
        std::vector<T> chosen;
        if (list.empty() || number <= 0) return chosen;
        std::vector<bool> taken(list.size(), false);
        while (chosen.size() < static_cast<std::size_t>(number) && chosen.size() < list.size()) {
            const std::size_t index = RandomIndex(list.size());
            if (taken[index]) continue;
            taken[index] = true;
            chosen.push_back(list[index]);
        }
        return chosen;
    }
    template <class T>
    static T SelectRandom(const std::vector<T>& list) {
        return RandomFromList(list);
    }
    template <class T, std::size_t N>
    static T SelectRandom(const T (&array)[N]) {
        return RandomFromList(std::vector<T>(array, array + N));
    }
    template <class T>
    static std::vector<T> SelectRandom(const std::vector<T>& list, int number) {
        return RandomFromList(list, number);
    }

    // Takes a random element out of the list: the first element equal to it goes.
    template <class T>
    static T PickRandom(std::vector<T>& list) {
        T picked = RandomFromList(list);
        const auto first = std::find(list.begin(), list.end(), picked);
        if (first != list.end()) list.erase(first);
        return picked;
    }
    template <class T>
    static std::vector<T> PickRandom(std::vector<T>& list, int number) {
        std::vector<T> picked;
        for (int i = 0; i < number && !list.empty(); ++i) picked.push_back(PickRandom(list));
        return picked;
    }

    // A new list of the same elements ordered by a random key drawn for each from a fresh generator;
    // the given list is left as it is. The fresh generator is seeded from the engine's global one, not
    // the clock, so a run (and a test) with a fixed seed shuffles the same way every time.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::mt19937 random(
            static_cast<std::mt19937::result_type>(engine::Random::Range(0, std::numeric_limits<int>::max())));
        std::vector<std::pair<std::mt19937::result_type, std::size_t>> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(random(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const auto& key : keys) shuffled.push_back(list[key.second]);
        return shuffled;
    }

    // Throws std::out_of_range for a position outside the list.
    template <class T>
    static std::vector<T>& Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
        std::swap(list.at(indexA), list.at(indexB));
        return list;
    }
    // A new list without the element at `index`; throws std::out_of_range for a position outside it.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, std::size_t index) {
        if (index >= array.size()) throw std::out_of_range("RemoveAt: index outside the array");
        std::vector<T> rest;
        rest.reserve(array.size() - 1);
        rest.insert(rest.end(), array.begin(), array.begin() + static_cast<std::ptrdiff_t>(index));
        rest.insert(rest.end(), array.begin() + static_cast<std::ptrdiff_t>(index) + 1, array.end());
        return rest;
    }

    template <class Sequence, class F>
    static void ForEachWithindex(const Sequence& sequence, F&& action) {
        int index = 0;
        for (const auto& element : sequence) action(element, index++);
    }
    template <class Sequence, class Predicate>
    static int IndexOf(const Sequence& sequence, Predicate&& predicate) {
        int index = 0;
        for (const auto& element : sequence) {
            if (predicate(element)) return index;
            ++index;
        }
        return -1;
    }

    // A lazy view of the pointers as TTo*.
    template <class TTo, class TFrom>
    static auto ForAll(const std::vector<TFrom*>& list) {
        return list | std::views::transform([](TFrom* element) -> TTo* { return CastElement<TTo>(element); });
    }
    template <class TTo, class TFrom>
    static auto ForAll(const std::vector<std::shared_ptr<TFrom>>& list) {
        return list | std::views::transform([](const std::shared_ptr<TFrom>& element) -> std::shared_ptr<TTo> {
                   return std::shared_ptr<TTo>(element, CastElement<TTo>(element.get()));
               });
    }

private:
    static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    }

    template <class TTo, class TFrom>
    static TTo* CastElement(TFrom* element) {
        if (element == nullptr) return nullptr;
        TTo* converted = nullptr;
        if constexpr (std::is_convertible_v<TFrom*, TTo*>) {
            converted = element;
        } else if constexpr (std::is_polymorphic_v<TFrom>) {
            converted = dynamic_cast<TTo*>(element);
        }
        if (converted == nullptr)
            throw engine::InvalidCastException(std::string("Specified cast is not valid: an element of type ") +
                                               typeid(*element).name() + " is not a " + typeid(TTo).name());
        return converted;
    }
};

} // namespace quarnis::Lumetra
