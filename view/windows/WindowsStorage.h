#pragma once
// Every loaded window instance, open or pooled, by definition (definitions in the order they were
// first stored, records in the order they were added).

#include "view/windows/WindowState.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class WindowDefinition;
class WindowDetail;

class WindowsStorage {
public:
    using Records = std::vector<std::shared_ptr<WindowDetail>>;
    using Entry = std::pair<std::shared_ptr<WindowDefinition>, Records>;

    WindowsStorage() { _entries.reserve(10); }

    const std::vector<Entry>& WindowsDictionary() const { return _entries; }

    // Appends to the definition's list (creating it) unless a record with the same UniqueID is there.
    void AddWindowDetail(const std::shared_ptr<WindowDetail>& record);
    // By identity; the definition's entry goes when its list becomes empty.
    void RemoveWindowDetail(const std::shared_ptr<WindowDetail>& record);
    // The first record of that definition in that state, or null.
    std::shared_ptr<WindowDetail> GetWindowDetail(const WindowDefinition* definition, WindowState state) const;
    // Over a snapshot, so the callback may add and remove records.
    void RunOnAllWindowDetails(const std::function<void(const std::shared_ptr<WindowDetail>&)>& callback) const;
    void Clear() { _entries.clear(); }

private:
    Records* Find(const WindowDefinition* definition);

    std::vector<Entry> _entries;
};

} // namespace quarnis
