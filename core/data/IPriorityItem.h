#pragma once
// Item interfaces of the priority lists. The untyped forms (IPriorityItem<> and so on) order against
// any comparable object; the typed ones also against a T. Integer and float items expose the priority
// they sort by.

#include "core/data/IComparable.h"

namespace quarnis {

template <class T = void>
class IPriorityItem;
template <>
class IPriorityItem<void> : public virtual IComparable<> {};
template <class T>
class IPriorityItem : public IPriorityItem<>, public IComparable<T> {};

template <class T = void>
class IIntPriorityItem;
template <>
class IIntPriorityItem<void> : public virtual IComparable<> {
public:
    virtual int ItemPriority() const = 0;
};
template <class T>
class IIntPriorityItem : public IIntPriorityItem<>, public IComparable<T> {};

template <class T = void>
class IFloatPriorityItem;
template <>
class IFloatPriorityItem<void> : public virtual IComparable<> {
public:
    virtual float ItemPriority() const = 0;
};
template <class T>
class IFloatPriorityItem : public IFloatPriorityItem<>, public IComparable<T> {};

} // namespace quarnis
