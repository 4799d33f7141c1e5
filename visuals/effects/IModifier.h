#pragma once
// A rule that changes a number by one operation, ordered by its integer priority (lowest first) so that
// a priority list applies a set of them in order.

#include "core/data/IComparable.h"
#include "core/data/IPriorityItem.h"

namespace quarnis {

template <class T>
class IModifier : public IIntPriorityItem<IModifier<T>> {
public:
    // Both comparisons in one scope, so that a priority list of modifiers finds them (apart, the name
    // is ambiguous and the list would fall back to another order).
    using IComparable<IModifier<T>>::CompareTo;
    using IComparable<>::CompareTo;

    virtual T ApplyModification(T currentValue) const = 0;

protected:
    IModifier() = default;
};

} // namespace quarnis
