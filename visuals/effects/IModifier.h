#pragma once
// A rule that changes a number by one operation, ordered by its integer priority (lowest first) so that
// a priority list applies a set of them in order.

#include "core/data/IPriorityItem.h"

namespace quarnis {

template <class T>
class IModifier : public IIntPriorityItem<IModifier<T>> {
public:
    virtual T ApplyModification(T currentValue) const = 0;

protected:
    IModifier() = default;
};

} // namespace quarnis
