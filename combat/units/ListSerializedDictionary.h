#pragma once
// A dictionary kept in assets as two parallel lists, `keys` and `values`. Before storing, the lists are
// filled from the dictionary in its order; after loading, the dictionary is rebuilt from them. Lists
// of different lengths or a repeated key fail the load (the reader's error names the file and the
// field) and leave the dictionary empty, never half-filled.

#include "core/data/OrderedDictionary.h"

#include "engine/render/DataCheck.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

template <class TKey, class TValue>
class ListSerializedDictionary {
public:
    using Dictionary = OrderedDictionary<TKey, TValue>;

    const Dictionary& Entries() const { return _dictionary; }
    Dictionary& Entries() { return _dictionary; }
    std::size_t Count() const { return _dictionary.Count(); }
    bool ContainsKey(const TKey& key) const { return _dictionary.ContainsKey(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return _dictionary.TryGetValue(key, value); }
    // Throws std::invalid_argument for a key already present.
    void Add(const TKey& key, TValue value) { _dictionary.Add(key, std::move(value)); }
    void Clear() { _dictionary.Clear(); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    const std::vector<TKey>& Keys() const { return keys; }
    const std::vector<TValue>& Values() const { return values; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : _dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // Throws std::invalid_argument for lists of different lengths or a repeated key; the dictionary is
    // then empty.
    void OnAfterDeserialize() {
        _dictionary.Clear();
        if (keys.size() != values.size())
            throw std::invalid_argument("there are " + std::to_string(keys.size()) + " keys and " +
                                        std::to_string(values.size()) +
                                        " values after deserialization. Make sure that both key and value types "
                                        "are serializable.");
        Dictionary filled;
        for (std::size_t i = 0; i < keys.size(); ++i) filled.Add(keys[i], values[i]);
        _dictionary = std::move(filled);
    }

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("values", values);
        if constexpr (engine::ReadsData<V>) {
            // Checked here so that the reader's error names the place; the engine's hook then rebuilds.
            try {
                OnAfterDeserialize();
            } catch (const std::invalid_argument& e) {
                engine::RefuseData(v, "keys", e.what());
            }
        }
    }

protected:
    std::vector<TKey> keys;
    std::vector<TValue> values;

private:
    Dictionary _dictionary;
};

} // namespace quarnis
