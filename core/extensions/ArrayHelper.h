#pragma once
// New arrays made from old ones with items added at either end or joined.

#include <vector>

namespace quarnis::Vanto::Utils::Helpers {

struct ArrayHelper {
    template <class T>
    static std::vector<T> AppendToArray(const std::vector<T>& array, T item) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.end());
        result.push_back(std::move(item));
        return result;
    }

    template <class T>
    static std::vector<T> PrependToArray(const std::vector<T>& array, T item) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.push_back(std::move(item));
        result.insert(result.end(), array.begin(), array.end());
        return result;
    }

    template <class T>
    static std::vector<T> ConcatArrays(const std::vector<T>& array1, const std::vector<T>& array2) {
        std::vector<T> result;
        result.reserve(array1.size() + array2.size());
        result.insert(result.end(), array1.begin(), array1.end());
        result.insert(result.end(), array2.begin(), array2.end());
        return result;
    }
};

} // namespace quarnis::Vanto::Utils::Helpers
