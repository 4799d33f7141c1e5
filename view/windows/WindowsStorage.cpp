/*
 * Keeps the loaded window instances in a vector of entries, one per definition, each with its own
 * list of records. Adding creates the entry on demand and removing drops it with its last record,
 * so no entry stays behind empty. Lookups are linear and compare definitions by address.
 */
#include "view/windows/WindowsStorage.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include <algorithm>

namespace quarnis {

// The pointer leads into `_entries`, so it holds only until an entry is added or erased.
WindowsStorage::Records* WindowsStorage::Find(const WindowDefinition* definition) {
    for (Entry& entry : _entries) {
        if (entry.first.get() == definition) return &entry.second;
    }
    return nullptr;
}

void WindowsStorage::AddWindowDetail(const std::shared_ptr<WindowDetail>& record) {
    if (!record) return;
    Records* records = Find(record->WindowDefinition().get());
    if (records == nullptr) {
        records = &_entries.emplace_back(record->WindowDefinition(), Records{}).second;
    }
    // Uniqueness is checked within one definition: with records 3 and 5 stored, another 5 is
    // ignored, while a different definition may hold its own 5.
    const bool present = std::any_of(records->begin(), records->end(), [&](const std::shared_ptr<WindowDetail>& r) {
        return r->UniqueID() == record->UniqueID();
    });
    if (!present) records->push_back(record);
}

void WindowsStorage::RemoveWindowDetail(const std::shared_ptr<WindowDetail>& record) {
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        Records& records = entry->second;
        auto found = std::find(records.begin(), records.end(), record);
        if (found == records.end()) continue;
        records.erase(found);
        // Erasing the entry invalidates `records` and the iterator, which is why the method
        // returns right after.
        if (records.empty()) _entries.erase(entry);
        return;
    }
}

std::shared_ptr<WindowDetail> WindowsStorage::GetWindowDetail(const WindowDefinition* definition,
                                                              WindowState state) const {
    for (const Entry& entry : _entries) {
        if (entry.first.get() != definition) continue;
        for (const std::shared_ptr<WindowDetail>& record : entry.second) {
            if (record->State() == state) return record;
        }
        // A definition has a single entry, so no later one can match.
        return nullptr;
    }
    return nullptr;
}

void WindowsStorage::RunOnAllWindowDetails(
    const std::function<void(const std::shared_ptr<WindowDetail>&)>& callback) const {
    // The copied shared pointers keep each record alive during the run. A record removed by the
    // callback is still visited, one added by it is not.
    Records snapshot;
    for (const Entry& entry : _entries) snapshot.insert(snapshot.end(), entry.second.begin(), entry.second.end());
    for (const std::shared_ptr<WindowDetail>& record : snapshot) callback(record);
}

} // namespace quarnis
