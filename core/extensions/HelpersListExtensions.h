#pragma once
// The framework's list operations: removing a union, setting a count, calling a list of actions.

#include "core/extensions/ListHelper.h"

#include <functional>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers {

struct ListExtensions {
    template <class T>
    static int RemoveUnion(std::vector<T>& srcList, const std::vector<T>& itemsToRemoveList) {
        return ListHelper::RemoveUnion(srcList, itemsToRemoveList);
    }

    // Trims from the end or pads with default values; a negative count empties the list.
    template <class T>
    static void SetCount(std::vector<T>& list, int count) {
        list.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
    }

    // Calls every non-empty action in order; an exception ends the loop and reaches the caller.
    static void InvokeAll(const std::vector<std::function<void()>>* actList) {
        if (actList == nullptr) return;
        for (const auto& action : *actList)
            if (action) action();
    }
};

} // namespace quarnis::Vanto::Utils::Helpers
