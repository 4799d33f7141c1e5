/*
 * Lends out cleared window records from a vector used as a stack. InitWindowDetailsPool adds to
 * what is there: two calls with 5 on an empty pool leave 10 spares.
 */
#include "view/windows/WindowDetailPool.h"

#include "view/windows/WindowDetail.h"

#include <algorithm>

namespace quarnis {

void WindowDetailPool::InitWindowDetailsPool(std::size_t size) {
    _records.reserve(_records.size() + size);
    for (std::size_t i = 0; i < size; ++i) _records.push_back(std::make_shared<WindowDetail>());
}

std::shared_ptr<WindowDetail> WindowDetailPool::GetWindowDetailFromPool() {
    if (_records.empty()) return std::make_shared<WindowDetail>();
    std::shared_ptr<WindowDetail> record = std::move(_records.back());
    _records.pop_back();
    return record;
}

void WindowDetailPool::AddWindowDetailToPool(const std::shared_ptr<WindowDetail>& record) {
    if (!record) return;
    // Runs before the duplicate test, so a record already in the pool is cleared too.
    record->Recycle();
    // Handed out twice, a record would serve two windows.
    if (std::find(_records.begin(), _records.end(), record) != _records.end()) return;
    _records.push_back(record);
}

} // namespace quarnis
