#pragma once
// Base of items ordered by an integer priority, lowest first. T is the type the item is compared
// with (an interface the items share, or the class itself); it must expose ItemPriority().

#include "core/data/IComparable.h"
#include "core/data/IPriorityItem.h"

namespace quarnis {

template <class T>
class AIntPriorityItem : public IIntPriorityItem<T> {
public:
    int ItemPriority() const override = 0;

    int CompareTo(const T& other) const override { return Order(ItemPriority(), other.ItemPriority()); }

    // Any integer-priority item compares by priority; an object of another kind (or null) counts as equal.
    int CompareTo(const IComparable<>* obj) const override {
        const auto* item = dynamic_cast<const IIntPriorityItem<>*>(obj);
        return item == nullptr ? 0 : Order(ItemPriority(), item->ItemPriority());
    }

protected:
    AIntPriorityItem() = default;

private:
    static int Order(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
};

} // namespace quarnis
