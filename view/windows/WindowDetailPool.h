#pragma once
// Spare window records, so that opening a window takes a record instead of making one.

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

class WindowDetail;

class WindowDetailPool {
public:
    // Fills the pool with `size` new records.
    void InitWindowDetailsPool(std::size_t size);
    // The last spare record, or a new one when the pool is empty.
    std::shared_ptr<WindowDetail> GetWindowDetailFromPool();
    // Recycles the record (every field cleared, callbacks included) and keeps it as a spare one.
    void AddWindowDetailToPool(const std::shared_ptr<WindowDetail>& record);
    std::size_t Count() const { return _records.size(); }

private:
    std::vector<std::shared_ptr<WindowDetail>> _records;
};

} // namespace quarnis
