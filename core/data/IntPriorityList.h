#pragma once
// A priority list whose declared comparison is the items' integer priority; T is an integer-priority
// item or a pointer to one.

#include "core/data/APriorityList.h"
#include "core/data/PriorityOrder.h"

#include <initializer_list>
#include <ranges>

namespace quarnis {

template <class T>
class IntPriorityList : public APriorityList<T> {
public:
    IntPriorityList() = default;
    explicit IntPriorityList(int capacity) : APriorityList<T>(capacity) {}
    template <std::ranges::input_range Range>
    explicit IntPriorityList(const Range& items) {
        this->AddRange(items);
    }
    IntPriorityList(std::initializer_list<T> items) { this->AddRange(items); }

protected:
    int Compare(const T& item1, const T& item2) const override {
        const int a = Priority(item1);
        const int b = Priority(item2);
        return a < b ? -1 : (a > b ? 1 : 0);
    }

private:
    static int Priority(const T& item) {
        if constexpr (detail::PointerLike<T>) {
            detail::RequireNotNull(item);
            return (*item).ItemPriority();
        } else {
            return item.ItemPriority();
        }
    }
};

} // namespace quarnis
