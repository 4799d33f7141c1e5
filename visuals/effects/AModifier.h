#pragma once
// The base of modifiers: a settable priority, compared as integers; any object that is not a modifier
// of the same value type compares as equal.

#include "visuals/effects/IModifier.h"

#include "core/data/IComparable.h"

namespace quarnis {

template <class T>
class AModifier : public virtual IModifier<T> {
public:
    int ItemPriority() const override { return _itemPriority; }
    virtual void SetItemPriority(int priority) { _itemPriority = priority; }

    int CompareTo(const IModifier<T>& other) const override { return Order(ItemPriority(), other.ItemPriority()); }
    int CompareTo(const IComparable<>* obj) const override {
        const auto* other = dynamic_cast<const IModifier<T>*>(obj);
        return other == nullptr ? 0 : CompareTo(*other);
    }

    template <class V>
    void JsonMembers(V& v) {
        v("ItemPriority", _itemPriority);
    }

protected:
    AModifier() = default;

private:
    static int Order(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

    int _itemPriority = 0;
};

} // namespace quarnis
