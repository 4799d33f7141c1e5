#pragma once
// The game's list operations: index checks, resizing, reuse, shuffling and cutting into grids.

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis::Utils {

struct ListExtensions {
    template <class List>
    static bool HasIndex(const List& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    }

    // A negative size is a caller error (std::invalid_argument).
    template <class T>
    static void Resize(std::vector<T>& list, int size) {
        if (size < 0) throw std::invalid_argument("size must not be negative");
        list.resize(static_cast<std::size_t>(size));
    }

    template <class T>
    static std::vector<T> GetResized(const std::vector<T>& list, int size) {
        std::vector<T> copy = list;
        Resize(copy, size);
        return copy;
    }

    // Ptr is a std::unique_ptr or std::shared_ptr to a vector; an absent list is made with that capacity.
    template <class Ptr>
    static typename Ptr::element_type& ClearOrCreate(Ptr& list, int capacity) {
        using List = typename Ptr::element_type;
        if (!list) {
            list = Ptr(new List());
        } else {
            list->clear();
            if (capacity >= 1) list->shrink_to_fit();
        }
        if (capacity >= 1) list->reserve(static_cast<std::size_t>(capacity));
        return *list;
    }

    // In place, with the engine's global generator: n - 1 draws for n items.
    template <class List>
    static void Shuffle(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int j = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Grid of width columns indexed [x][y]; rows = ceiling(count / width); cells past the end hold the
    // default value. A width below 1 is a caller error (std::invalid_argument).
    template <class T>
    static std::vector<std::vector<T>> To2DArray(const std::vector<T>& input, int width) {
        CheckWidth(width);
        const int rows = static_cast<int>(std::ceil(static_cast<float>(input.size()) / static_cast<float>(width)));
        std::vector<std::vector<T>> grid(static_cast<std::size_t>(width),
                                         std::vector<T>(static_cast<std::size_t>(rows)));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < width; ++x) {
                const auto index = static_cast<std::size_t>(y * width + x);
                if (index < input.size()) grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = input[index];
            }
        return grid;
    }

    // Rows of width items in input order, the last possibly shorter.
    template <class T>
    static std::vector<std::vector<T>> To2DList(const std::vector<T>& input, int width) {
        CheckWidth(width);
        std::vector<std::vector<T>> rows;
        for (std::size_t start = 0; start < input.size(); start += static_cast<std::size_t>(width)) {
            const std::size_t end = std::min(input.size(), start + static_cast<std::size_t>(width));
            rows.emplace_back(input.begin() + static_cast<std::ptrdiff_t>(start),
                              input.begin() + static_cast<std::ptrdiff_t>(end));
        }
        return rows;
    }

private:
    static void CheckWidth(int width) {
        if (width < 1) throw std::invalid_argument("width must be at least 1");
    }
};

} // namespace quarnis::Utils
