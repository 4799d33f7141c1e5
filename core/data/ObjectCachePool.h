#pragma once
// A cache of reusable objects with a fixed number of places and a factory for when it is empty.
// Not thread-safe: one pool is used from one thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

template <class T>
class ObjectCachePool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    ObjectCachePool(std::size_t capacity, Factory factory) : _capacity(capacity), _factory(std::move(factory)) {
        _cached.reserve(capacity);
    }

    // A cached object when there is one, otherwise a new one from the factory.
    std::unique_ptr<T> Get() {
        std::unique_ptr<T> object;
        if (TryTake(object)) return object;
        return _factory();
    }

    // A cached object only; false when none is cached.
    bool TryTake(std::unique_ptr<T>& out) {
        if (_cached.empty()) return false;
        out = std::move(_cached.back());
        _cached.pop_back();
        return true;
    }

    // Keeps the object for a later Get while there is room; otherwise it is dropped (false).
    bool Return(std::unique_ptr<T> object) {
        if (!object || _cached.size() >= _capacity) return false;
        _cached.push_back(std::move(object));
        return true;
    }

    std::size_t CachedCount() const { return _cached.size(); }
    std::size_t Capacity() const { return _capacity; }
    void Clear() { _cached.clear(); }

private:
    std::size_t _capacity;
    Factory _factory;
    std::vector<std::unique_ptr<T>> _cached;
};

} // namespace quarnis
