#pragma once
// Moving a dictionary value to another key.

#include <utility>

namespace quarnis::Utils {

struct DictionaryExtensions {
    // False when oldKey is absent; otherwise the value moves to newKey, replacing what was there.
    template <class Map, class Key>
    static bool ChangeKey(Map& dict, const Key& oldKey, const Key& newKey) {
        const auto found = dict.find(oldKey);
        if (found == dict.end()) return false;
        auto value = std::move(found->second);
        dict.erase(found);
        dict.insert_or_assign(newKey, std::move(value));
        return true;
    }
};

} // namespace quarnis::Utils
