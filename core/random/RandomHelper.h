#pragma once
// The random choices the game needs: items, distinct items, orders, weighted picks, splits of a value,
// sorted distinct values and normal draws. A null generator means the global one, which is the
// engine's stream unless replaced.

#include "core/random/IRandom.h"
#include "core/random/RandomIndexEnumerator.h"
#include "core/random/RandomOrderSequence.h"

#include "base/runtime/SystemRandom.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers::Random {

class RandomHelper {
public:
    class IWeightedItem {
    public:
        virtual ~IWeightedItem() = default;
        virtual float Weight() const = 0;
    };

    // Created as an EngineRandom on the first read after start or after a null was set.
    static IRandom& GlobalRng();
    static void SetGlobalRng(std::shared_ptr<IRandom> rng);
    // Clock-seeded; only RandomRange draws from it.
    static base::runtime::SystemRandom& SystemRng();

    // The default value for an empty list.
    template <class T>
    static T RandomItem(const std::vector<T>& items) {
        return RandomItem(items, GlobalRng());
    }
    template <class T>
    static T RandomItem(const std::vector<T>& items, IRandom& customRng) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(customRng.NextInt(0, Count(items)))];
    }

    // Removes the drawn item, keeping the order of the others.
    template <class T>
    static bool TryPopRandomItem(std::vector<T>& items, T& result, IRandom* customRng = nullptr) {
        result = T{};
        if (items.empty()) return false;
        const auto j = static_cast<std::size_t>(Rng(customRng).NextInt(0, Count(items)));
        result = std::move(items[j]);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
        return true;
    }

    // T has a Weight() (or points to something that has one). The last item when the roll is not below
    // the sum, e.g. when every weight is 0; the default value for an empty list.
    template <class T>
    static T RandomWeightedItem(const std::vector<T>& items) {
        return RandomWeightedItem(items, GlobalRng());
    }
    template <class T>
    static T RandomWeightedItem(const std::vector<T>& items, IRandom& customRng) {
        if (items.empty()) return T{};
        float sum = 0;
        for (const T& item : items) sum += WeightOf(item);
        const float roll = customRng.NextFloat(0, sum);
        float running = 0;
        for (const T& item : items) {
            running += WeightOf(item);
            if (roll < running) return item;
        }
        return items.back();
    }

    // Index picked by weight: the last index when every weight is 0, -1 for no weights.
    static int RandomWeighted(std::span<const float> weights, IRandom* customRng = nullptr);

    // count distinct items of items[startIndex, endIndex) in the order drawn; endIndex -1 is the
    // count. Bad arguments are std::invalid_argument before anything is drawn.
    template <class T>
    static std::vector<T> RandomItems(const std::vector<T>& items, int count, int startIndex = 0, int endIndex = -1,
                                      IRandom* customRng = nullptr) {
        if (endIndex == -1) endIndex = Count(items);
        CheckRange(items, count, startIndex, endIndex);
        std::vector<T> picked(static_cast<std::size_t>(count));
        Pick(items, count, picked, 0, startIndex, endIndex, Rng(customRng));
        return picked;
    }
    template <class T>
    static void RandomItems(const std::vector<T>& items, int count, std::vector<T>& destArray, int destStartIndex,
                            int sourceStartIndex = 0, int sourceEndIndex = -1, IRandom* customRng = nullptr) {
        if (sourceEndIndex == -1) sourceEndIndex = Count(items);
        CheckRange(items, count, sourceStartIndex, sourceEndIndex);
        if (destStartIndex < 0 ||
            static_cast<std::size_t>(destStartIndex) + static_cast<std::size_t>(count) > destArray.size())
            throw std::invalid_argument("");
        Pick(items, count, destArray, destStartIndex, sourceStartIndex, sourceEndIndex, Rng(customRng));
    }

    template <class T>
    static RandomOrderSequence<T> RandomItemEnumerate(const std::vector<T>& items, IRandom* customRng = nullptr) {
        return RandomOrderSequence<T>(&items, customRng);
    }

    // n draws for n items (the last from a range of one); fewer than two items draw nothing.
    template <class List>
    static void ShuffleList(List& list, IRandom* customRng = nullptr) {
        if (list.size() < 2) return;
        IRandom& rng = Rng(customRng);
        for (int n = static_cast<int>(list.size()) - 1; n >= 0; --n) {
            const int j = rng.NextInt(n + 1);
            using std::swap;
            swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(j)]);
        }
    }

    static RandomIndexEnumerable RandomIndexEnumerate(int length, IRandom* customRandom = nullptr) {
        return {length, customRandom};
    }
    static RandomUshortIndexEnumerable RandomUshortIndexEnumerate(std::uint16_t length,
                                                                  IRandom* customRandom = nullptr) {
        return {length, customRandom};
    }
    static RandomIndexEnumerator GetRandomIndexEnumerator(std::uint16_t length) { return {length, nullptr}; }
    static RandomUshortIndexEnumerator GetRandomUshortIndexEnumerator(std::uint16_t length) {
        return {length, nullptr};
    }

    // bucketCount (at least 1) parts of value, each of the value's sign, always summing to value: a
    // bucket whose rounded share is more than what is left takes what is left.
    static std::vector<int> RandomValueDistribution(int value, int bucketCount, IRandom* customRng = nullptr);
    // Ascending distinct values of [minValue, maxValue); the whole range when it is no longer than
    // arrayLength.
    static std::vector<int> RandomSortedUniqueRangedArray(int arrayLength, int minValue, int maxValue,
                                                          IRandom* customRng = nullptr);

    // [min, max) from SystemRng.
    static std::int64_t RandomRange(std::int64_t min, std::int64_t max);
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);

    // Box-Muller, one output, in single precision.
    static float NextGaussian(IRandom& r, float mu, float sigma);
    static float NextGaussian(float mu, float sigma) { return NextGaussian(GlobalRng(), mu, sigma); }
    static void NextSphericalRandom(engine::Vector3& normalizedPoint);

private:
    static IRandom& Rng(IRandom* rng) { return rng != nullptr ? *rng : GlobalRng(); }
    template <class C>
    static int Count(const C& items) {
        return static_cast<int>(items.size());
    }

    template <class T>
    static float WeightOf(const T& item) {
        if constexpr (requires { item.Weight(); })
            return item.Weight();
        else
            return item->Weight();
    }

    template <class T>
    static void CheckRange(const std::vector<T>& items, int count, int startIndex, int endIndex) {
        if (count < 0 || startIndex < 0 || startIndex > endIndex || endIndex > Count(items) ||
            endIndex - startIndex < count)
            throw std::invalid_argument("");
    }

    template <class T>
    static void Pick(const std::vector<T>& items, int count, std::vector<T>& dest, int destStart, int startIndex,
                     int endIndex, IRandom& rng) {
        std::vector<std::uint16_t> pool(static_cast<std::size_t>(endIndex - startIndex));
        for (std::size_t i = 0; i < pool.size(); ++i)
            pool[i] = static_cast<std::uint16_t>(startIndex + static_cast<int>(i));
        int rest = static_cast<int>(pool.size());
        for (int k = 0; k < count; ++k) {
            const auto j = static_cast<std::size_t>(rng.NextInt(0, rest));
            dest[static_cast<std::size_t>(destStart + k)] = items[pool[j]];
            --rest;
            pool[j] = pool[static_cast<std::size_t>(rest)];
        }
    }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
