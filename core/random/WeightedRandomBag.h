#pragma once
// Repeated weighted random choice: each draw returns an item with probability proportional to its
// weight, optionally removing it so that later draws pick among the rest. Items may repeat; no weight
// is rejected.

#include "core/random/BaseWeightedRandomBag.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers::Random {

template <class TValue>
using WeightGetter = std::function<float(const TValue&)>;
template <class TValue>
using ValueFilter = std::function<bool(const TValue&)>;
template <class TWrapper, class TValue>
using ValueGetter = std::function<TValue(const TWrapper&)>;

template <class T>
class WeightedRandomBag : public BaseWeightedRandomBag {
public:
    struct Entry {
        // This entry's weight plus those of every entry before it.
        float AccumulatedWeight = 0;
        float Weight = 0;
        T Item{};
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    WeightedRandomBag() = default;
    explicit WeightedRandomBag(std::unique_ptr<base::runtime::SystemRandom> random)
        : BaseWeightedRandomBag(std::move(random)) {}
    // A null filter keeps every value.
    template <class Range>
    WeightedRandomBag(const Range& values, const WeightGetter<T>& weightGetter,
                      const ValueFilter<T>& filter = nullptr) {
        for (const T& value : values)
            if (!filter || filter(value)) AddEntry(value, weightGetter(value));
    }

    // The weight getter is asked only for the kept wrappers.
    template <class TWrapper, class Range>
    static WeightedRandomBag GenerateFrom(const Range& values, const ValueGetter<TWrapper, T>& valueGetter,
                                          const WeightGetter<TWrapper>& weightGetter,
                                          const ValueFilter<T>& filter = nullptr) {
        WeightedRandomBag bag;
        for (const TWrapper& wrapper : values) {
            T value = valueGetter(wrapper);
            if (filter && !filter(value)) continue;
            bag.AddEntry(std::move(value), weightGetter(wrapper));
        }
        return bag;
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    const std::vector<Entry>& Entries() const { return _entries; }
    float AccumulatedWeight() const { return _accumulatedWeight; }

    void AddEntry(T item, float weight) {
        _accumulatedWeight += weight;
        _entries.push_back(Entry{_accumulatedWeight, weight, std::move(item)});
    }

    // Removes the first equal entry, if any, and rebuilds the running sums.
    void RemoveEntry(const Entry& entry) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (*it == entry) {
                _entries.erase(it);
                break;
            }
        }
        Rebuild();
    }

    bool TryRemoveEntry(const T& item) {
        for (const Entry& entry : _entries) {
            if (entry.Item == item) {
                RemoveEntry(Entry(entry));
                return true;
            }
        }
        return false;
    }

    // One draw is taken even from an empty bag.
    bool TryGetRandom(T& result) {
        const std::ptrdiff_t index = Draw();
        if (index < 0) {
            result = T{};
            return false;
        }
        result = _entries[static_cast<std::size_t>(index)].Item;
        return true;
    }
    T GetRandom() {
        T result{};
        TryGetRandom(result);
        return result;
    }

    bool TryGetRandomAndRemove(T& result) {
        const std::ptrdiff_t index = Draw();
        if (index < 0) {
            result = T{};
            return false;
        }
        const Entry entry = _entries[static_cast<std::size_t>(index)];
        RemoveEntry(entry);
        result = entry.Item;
        return true;
    }
    T GetRandomAndRemove() {
        T result{};
        TryGetRandomAndRemove(result);
        return result;
    }

    // The first entry whose running sum reaches the threshold, or -1 when none does (an empty bag).
    std::ptrdiff_t IndexForThreshold(double threshold) const {
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (static_cast<double>(_entries[i].AccumulatedWeight) >= threshold) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

private:
    std::ptrdiff_t Draw() {
        const double threshold = Random->NextDouble() * static_cast<double>(_accumulatedWeight);
        return IndexForThreshold(threshold);
    }

    void Rebuild() {
        _accumulatedWeight = 0;
        for (Entry& entry : _entries) {
            _accumulatedWeight += entry.Weight;
            entry.AccumulatedWeight = _accumulatedWeight;
        }
    }

    std::vector<Entry> _entries;
    float _accumulatedWeight = 0;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
