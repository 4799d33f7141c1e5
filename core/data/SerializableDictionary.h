#pragma once
// A dictionary that designers fill in assets. It keeps the same content twice: the stored list of
// pairs (the only part saved and loaded, in the order the pairs were added) and a runtime hash map that
// every lookup, count and enumeration uses. Every change goes to both; after a load the map is rebuilt
// from the list. Stored lists may hold null or repeated keys: the rebuild skips them (the first
// occurrence wins) and raises a collision flag, and they stay in the list as they are.
//
// Copying a dictionary (the copy constructor, GetCopy) gives a second object over the same storage,
// as the callers expect of a shared table: a change through either is seen through both.

#include "core/data/SerializableKeyTraits.h"

#include "base/runtime/Members.h"

#include <cstddef>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarnis::Vanto::DataStructures {

// The non-generic base of every SerializableDictionary<TKey, TValue>.
class SerializableDictionaryBase {
public:
    virtual ~SerializableDictionaryBase() = default;
};

template <class TKey, class TValue>
class SerializableDictionary final : public SerializableDictionaryBase {
    using Traits = SerializableKeyTraits<TKey>;

public:
    using KeyValuePair = std::pair<TKey, TValue>;
    using Map = std::unordered_map<TKey, TValue>;

    struct SerializableKeyValuePair {
        TKey _Key{};
        TValue _Value{};

        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value) : _Key(std::move(key)), _Value(std::move(value)) {}
        const TKey& Key() const { return _Key; }
        const TValue& Value() const { return _Value; }

        template <class V>
        void Fields(V& v) {
            v("_Key", _Key, base::runtime::Former{"key"});
            v("_Value", _Value, base::runtime::Former{"value"});
        }
    };

    SerializableDictionary() : _storage(std::make_shared<Storage>()) {}
    // Shares the other's storage and takes its collision flag.
    SerializableDictionary(const SerializableDictionary& other) = default;
    SerializableDictionary& operator=(const SerializableDictionary& other) = default;
    // The moved-from dictionary is left empty with storage of its own.
    SerializableDictionary(SerializableDictionary&& other) noexcept
        : _storage(std::exchange(other._storage, std::make_shared<Storage>())), _keyCollision(other._keyCollision),
          _isReadOnly(other._isReadOnly) {}
    SerializableDictionary& operator=(SerializableDictionary&& other) noexcept {
        if (this != &other) {
            _storage = std::exchange(other._storage, std::make_shared<Storage>());
            _keyCollision = other._keyCollision;
            _isReadOnly = other._isReadOnly;
        }
        return *this;
    }
    // One pair per entry of the source, in its enumeration order, then the maps rebuilt from the list.
    template <class Source>
        requires std::ranges::input_range<Source> &&
            (!std::is_same_v<std::remove_cvref_t<Source>, SerializableDictionary>)explicit SerializableDictionary(
                const Source& source)
            : SerializableDictionary() {
            for (const auto& [key, value] : source) _storage->list.emplace_back(key, value);
            UpdateDictFromList();
        }

        // A second object over the same storage.
        SerializableDictionary GetCopy() const { return SerializableDictionary(*this); }

        // A null key reads as the default value; a missing key throws std::out_of_range.
        TValue Get(const TKey& key) const {
            if (Traits::IsNull(key)) return TValue{};
            auto it = _storage->dict.find(key);
            if (it == _storage->dict.end()) throw std::out_of_range("The given key was not present in the dictionary.");
            return it->second;
        }
        // A present key rewrites its pair in place; a new key is appended. A null key is ignored.
        void Set(const TKey& key, TValue value) {
            if (Traits::IsNull(key)) return;
            Storage& s = *_storage;
            s.dict.insert_or_assign(key, value);
            auto position = s.keyIndexes.find(key);
            if (position != s.keyIndexes.end()) {
                s.list[static_cast<std::size_t>(position->second)] = SerializableKeyValuePair(key, std::move(value));
            } else {
                s.list.emplace_back(key, std::move(value));
                s.keyIndexes.emplace(key, static_cast<int>(s.list.size() - 1));
            }
        }

        // Live views of the runtime map.
        auto Keys() const { return std::views::keys(std::ranges::ref_view(_storage->dict)); }
        auto Values() const { return std::views::values(std::ranges::ref_view(_storage->dict)); }

        // A null key is ignored; a present key throws std::invalid_argument before anything changes.
        void Add(const TKey& key, TValue value) {
            if (Traits::IsNull(key)) return;
            Storage& s = *_storage;
            if (!s.dict.emplace(key, value).second) {
                throw std::invalid_argument("An item with the same key has already been added.");
            }
            s.list.emplace_back(key, std::move(value));
            s.keyIndexes.emplace(key, static_cast<int>(s.list.size() - 1));
        }
        void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }

        bool ContainsKey(const TKey& key) const { return !Traits::IsNull(key) && _storage->dict.contains(key); }

        bool Remove(const TKey& key) {
            if (Traits::IsNull(key)) return false;
            Storage& s = *_storage;
            if (s.dict.erase(key) == 0) return false;
            auto position = s.keyIndexes.find(key);
            if (position != s.keyIndexes.end()) {
                int p = position->second;
                s.keyIndexes.erase(position);
                s.list.erase(s.list.begin() + p);
                UpdateKeyIndexes(p);
            }
            return true;
        }

        bool TryGetValue(const TKey& key, TValue& value) const {
            if (!Traits::IsNull(key)) {
                auto it = _storage->dict.find(key);
                if (it != _storage->dict.end()) {
                    value = it->second;
                    return true;
                }
            }
            value = TValue{};
            return false;
        }

        std::size_t Count() const { return _storage->dict.size(); }
        // Kept for the interface; no operation consults it.
        bool IsReadOnly() const { return _isReadOnly; }
        void SetIsReadOnly(bool value) { _isReadOnly = value; }
        // Set when the last rebuild met a null or repeated key; nothing reads it.
        bool KeyCollision() const { return _keyCollision; }

        // Empties both forms; the collision flag keeps its value.
        void Clear() {
            _storage->dict.clear();
            _storage->list.clear();
            _storage->keyIndexes.clear();
        }

        // Like the runtime map, these refuse a null key (std::invalid_argument).
        bool Contains(const KeyValuePair& pair) const {
            RequireKey(pair.first);
            auto it = _storage->dict.find(pair.first);
            return it != _storage->dict.end() && it->second == pair.second;
        }
        bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.first); }

        // The runtime map's pairs from arrayIndex on; nothing is written when a check fails.
        void CopyTo(std::vector<KeyValuePair>* array, int arrayIndex) const {
            if (!array) throw std::invalid_argument("The array cannot be null.");
            if (arrayIndex < 0) throw std::out_of_range("The starting array index cannot be negative.");
            std::size_t index = static_cast<std::size_t>(arrayIndex);
            if (index > array->size() || array->size() - index < Count()) {
                throw std::invalid_argument("The destination array has fewer elements than the collection.");
            }
            for (const auto& [key, value] : _storage->dict) (*array)[index++] = KeyValuePair(key, value);
        }

        // Enumerates the runtime map, in its order (not the list's).
        auto begin() const { return _storage->dict.cbegin(); }
        auto end() const { return _storage->dict.cend(); }

        // Removes, last to first, the stored pairs whose key is null or a destroyed engine object. A
        // destroyed key also leaves both maps: its recorded position would otherwise point at another pair.
        void ClearNullKeys() {
            Storage& s = *_storage;
            for (int i = static_cast<int>(s.list.size()) - 1; i >= 0; --i) {
                const TKey& key = s.list[static_cast<std::size_t>(i)]._Key;
                if (!Traits::IsMissing(key)) continue;
                if (!Traits::IsNull(key)) {
                    auto position = s.keyIndexes.find(key);
                    if (position != s.keyIndexes.end() && position->second == i) {
                        s.keyIndexes.erase(position);
                        s.dict.erase(key);
                    }
                }
                s.list.erase(s.list.begin() + i);
                UpdateKeyIndexes(i);
            }
        }

        // The stored list, as the engine reads and writes it.
        const std::vector<SerializableKeyValuePair>& StoredList() const { return _storage->list; }

        template <class V>
        void Fields(V& v) {
            v("_List", _storage->list, base::runtime::Former{"_list", "backingList", "backingDictionary", "list"});
        }
        // The list is always current: nothing to do before saving.
        void OnBeforeSerialize() {}
        void OnAfterDeserialize() {
            _storage->dict.clear();
            _storage->keyIndexes.clear();
            _keyCollision = false;
            UpdateDictFromList();
        }

    private:
        struct Storage {
            std::vector<SerializableKeyValuePair> list;
            std::unordered_map<TKey, int> keyIndexes; // first position of each key of the runtime map
            Map dict;
        };

        void UpdateDictFromList() {
            Storage& s = *_storage;
            for (std::size_t i = 0; i < s.list.size(); ++i) {
                const SerializableKeyValuePair& pair = s.list[i];
                if (Traits::IsNull(pair._Key) || ContainsKey(pair._Key)) {
                    _keyCollision = true;
                    continue;
                }
                s.dict.emplace(pair._Key, pair._Value);
                s.keyIndexes.emplace(pair._Key, static_cast<int>(i));
            }
        }

        // After the pair at removedIndex left the list, every later pair moved forward by one. Only a pair
        // that is its key's recorded occurrence has a position to lower; null keys and later repeats have
        // none of their own and are passed over.
        void UpdateKeyIndexes(int removedIndex) {
            Storage& s = *_storage;
            for (std::size_t i = static_cast<std::size_t>(removedIndex); i < s.list.size(); ++i) {
                const TKey& key = s.list[i]._Key;
                if (Traits::IsNull(key)) continue;
                auto position = s.keyIndexes.find(key);
                if (position != s.keyIndexes.end() && position->second == static_cast<int>(i) + 1) --position->second;
            }
        }

        static void RequireKey(const TKey& key) {
            if (Traits::IsNull(key)) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        }

        std::shared_ptr<Storage> _storage;
        bool _keyCollision = false;
        bool _isReadOnly = false;
};

struct SerializableDictionaryExtensions {
    template <class TKey, class TValue, class... Rest>
    static SerializableDictionary<TKey, TValue>
    ToSerializable(const std::unordered_map<TKey, TValue, Rest...>& source) {
        return SerializableDictionary<TKey, TValue>(source);
    }
    template <class TKey, class TValue, class... Rest>
    static SerializableDictionary<TKey, TValue> ToSerializable(const std::map<TKey, TValue, Rest...>& source) {
        return SerializableDictionary<TKey, TValue>(source);
    }
};

} // namespace quarnis::Vanto::DataStructures
