#pragma once
// The saved form of the equipped-items table: slot names to items, kept in the order of the file (the
// JSON layer reads and writes it as a dictionary). The save object turns it into slots, dropping names
// that are no slot.

#include "base/json/JsonValueKinds.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

class SlotNameTable {
public:
    using key_type = std::string;
    using mapped_type = std::shared_ptr<InventorySystem::ItemInstance>;
    using Entry = std::pair<key_type, mapped_type>;

    // A name read again replaces its value in place.
    void insert_or_assign(key_type key, mapped_type value) {
        for (Entry& entry : _entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }
    void clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace quarnis

template <>
struct base::json::IsMap<quarnis::SlotNameTable> : std::true_type {};
