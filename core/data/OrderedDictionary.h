#pragma once
// A small dictionary that keeps its entries in the order they were added, for the few keys of a room
// or a run where that order decides what happens first. Look-ups walk the entries: meant for tens of
// keys, not thousands.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis {

template <class TKey, class TValue>
class OrderedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    std::size_t Count() const { return _entries.size(); }
    bool ContainsKey(const TKey& key) const { return Find(key) != _entries.end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = Find(key);
        if (it == _entries.end()) return false;
        value = it->second;
        return true;
    }
    // The value under the key, added with a default value at the end when absent.
    TValue& operator[](const TKey& key) {
        auto it = Find(key);
        if (it != _entries.end()) return it->second;
        _entries.emplace_back(key, TValue{});
        return _entries.back().second;
    }
    // Throws std::invalid_argument when the key is already there.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
        _entries.emplace_back(key, std::move(value));
    }
    void Clear() { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) = default;

private:
    auto Find(const TKey& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    auto Find(const TKey& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> _entries;
};

} // namespace quarnis
