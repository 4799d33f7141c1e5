#pragma once
// Removal of the items of one list from another, for lists of object references (T is a pointer or
// smart pointer whose default value is null).

#include <algorithm>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers {

struct ListHelper {
    // A shorter removal list removes one occurrence per listed item; a removal list at least as long as
    // the source removes every occurrence. Items that were null already are removed and counted too.
    // Returns the number of removed items; the order of the others is kept.
    template <class T>
    static int RemoveUnion(std::vector<T>& srcList, const std::vector<T>& itemsToRemoveList) {
        if (srcList.empty() || itemsToRemoveList.empty()) return 0;
        if (itemsToRemoveList.size() < srcList.size()) {
            for (const T& item : itemsToRemoveList) {
                const auto found = std::find(srcList.begin(), srcList.end(), item);
                if (found != srcList.end()) *found = T{};
            }
        } else {
            for (T& item : srcList)
                if (std::find(itemsToRemoveList.begin(), itemsToRemoveList.end(), item) != itemsToRemoveList.end())
                    item = T{};
        }
        return static_cast<int>(std::erase(srcList, T{}));
    }
};

} // namespace quarnis::Vanto::Utils::Helpers
