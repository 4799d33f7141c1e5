#pragma once
// Comparable items: IComparable<T> orders an item against another T; IComparable<> (the untyped form)
// against any comparable object, which may be of another kind or null.

namespace quarnis {

template <class T = void>
class IComparable;

template <>
class IComparable<void> {
public:
    virtual ~IComparable() = default;
    // Negative, zero or positive as this item sorts before, with or after obj.
    virtual int CompareTo(const IComparable<>* obj) const = 0;
};

template <class T>
class IComparable {
public:
    virtual ~IComparable() = default;
    virtual int CompareTo(const T& other) const = 0;
};

} // namespace quarnis
