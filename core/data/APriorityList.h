#pragma once
// A list that keeps itself sorted as items are added: each new item is placed by binary search, so
// the list is walked front to back in ascending priority without sorting. Positional inserts are
// refused. Every other list operation is the ordinary list's; writing through the indexer is allowed
// and does not re-sort.
//
// Among equal items the new one goes in front of whichever equal item the search probes first, so
// the order among equals is neither first-in-first-out nor last-in-first-out; items that need a fixed
// order among equals break ties in their own comparison.

#include "core/data/PriorityOrder.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis {

template <class T>
class APriorityList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    virtual ~APriorityList() = default;

    void Add(const T& item) {
        const std::size_t at = FindPlace(item);
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), item);
    }

    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) Add(item);
    }
    void AddRange(std::initializer_list<T> items) { AddRange<std::initializer_list<T>>(items); }

    [[noreturn]] void Insert(int /*index*/, const T& /*item*/) { FailInsert(); }
    template <class Range>
    [[noreturn]] void InsertRange(int /*index*/, const Range& /*items*/) {
        FailInsert();
    }

    T& operator[](std::size_t index) { return _items.at(index); }
    const T& operator[](std::size_t index) const { return _items.at(index); }

    // Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= _items.size())
            throw std::out_of_range("Index was out of range.");
        _items.erase(_items.begin() + index);
    }
    void Clear() { _items.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == item) return static_cast<int>(i);
        }
        return -1;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    int Capacity() const { return static_cast<int>(_items.capacity()); }
    void Reserve(int capacity) {
        if (capacity > 0) _items.reserve(static_cast<std::size_t>(capacity));
    }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

protected:
    APriorityList() = default;
    explicit APriorityList(int capacity) { Reserve(capacity); }

    // The concrete list's declared comparison; placing uses the items' own ordering instead.
    virtual int Compare(const T& item1, const T& item2) const = 0;

private:
    [[noreturn]] static void FailInsert() { throw std::logic_error("Insert not allowed in PriorityList!"); }

    // Binary search: on an equal element the new item goes directly in front of it, otherwise in
    // front of the first higher element. A comparison that throws leaves the list as it was.
    std::size_t FindPlace(const T& item) const {
        detail::RequireNotNull(item);
        if (_items.empty()) return 0;
        std::ptrdiff_t lo = 0;
        std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(_items.size()) - 1;
        while (lo <= hi) {
            const std::ptrdiff_t i = lo + (hi - lo) / 2;
            const int order = detail::ComparePriority(_items[static_cast<std::size_t>(i)], item);
            if (order == 0) return static_cast<std::size_t>(i);
            if (order < 0) {
                lo = i + 1;
            } else {
                hi = i - 1;
            }
        }
        return static_cast<std::size_t>(lo);
    }

    std::vector<T> _items;
};

} // namespace quarnis
