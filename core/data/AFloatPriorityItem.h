#pragma once
// Base of items ordered by a float priority, lowest first, in the total order of floats: NaN sorts
// below every number and equal to NaN. T is the type the item is compared with.

#include "core/data/IComparable.h"
#include "core/data/IPriorityItem.h"
#include "core/variables/Operators.h"

namespace quarnis {

template <class T>
class AFloatPriorityItem : public IFloatPriorityItem<T> {
public:
    float ItemPriority() const override = 0;

    int CompareTo(const T& other) const override {
        return Operator::CompareTo<float>(ItemPriority(), other.ItemPriority());
    }

    // Only a float item of the same typed kind compares by priority; anything else counts as equal.
    int CompareTo(const IComparable<>* obj) const override {
        const auto* item = dynamic_cast<const IFloatPriorityItem<T>*>(obj);
        return item == nullptr ? 0 : Operator::CompareTo<float>(ItemPriority(), item->ItemPriority());
    }

protected:
    AFloatPriorityItem() = default;
};

} // namespace quarnis
