#pragma once
// The priority list of items that bring their own ordering (see APriorityList).

#include "core/data/APriorityList.h"
#include "core/data/PriorityOrder.h"

#include <initializer_list>
#include <ranges>

namespace quarnis {

template <class T>
class PriorityList : public APriorityList<T> {
public:
    PriorityList() = default;
    explicit PriorityList(int count) : APriorityList<T>(count) {}
    // Starts without capacity and adds each item in sequence order.
    template <std::ranges::input_range Range>
    explicit PriorityList(const Range& items) {
        this->AddRange(items);
    }
    PriorityList(std::initializer_list<T> items) { this->AddRange(items); }

protected:
    int Compare(const T& item1, const T& item2) const override { return detail::ComparePriority(item1, item2); }
};

} // namespace quarnis
