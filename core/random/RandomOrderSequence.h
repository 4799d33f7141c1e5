#pragma once
// All items of a list, each once, in random order, drawn lazily one step at a time. Nothing is drawn
// before the first step; every walk is independent; a walk cannot be reset.

#include "core/random/IRandom.h"
#include "core/random/RandomIndexEnumerator.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers::Random {

template <class T>
class RandomOrderSequence {
public:
    class Enumerator {
    public:
        Enumerator(const std::vector<T>* items, IRandom* rng) : _items(items), _rng(rng) {}

        bool MoveNext() {
            if (!_started) {
                _started = true;
                if (_items == nullptr || _items->empty()) return false;
                _rest = static_cast<std::int32_t>(_items->size());
                _pool.resize(_items->size());
                for (std::size_t i = 0; i < _pool.size(); ++i) _pool[i] = static_cast<std::uint16_t>(i);
                if (_rng == nullptr) _rng = &GlobalRngForIndices();
            } else if (_produced) {
                // The pool shrinks on the step after a yield, before the next draw.
                --_rest;
                _pool[_last] = _pool[static_cast<std::size_t>(_rest)];
                _produced = false;
            }
            if (_rest < 1) return false;
            _last = static_cast<std::size_t>(_rng->NextInt(0, _rest));
            _produced = true;
            return true;
        }
        const T& Current() const { return (*_items)[_pool[_last]]; }
        [[noreturn]] void Reset() { throw std::logic_error("Specified method is not supported."); }

    private:
        const std::vector<T>* _items;
        IRandom* _rng;
        std::vector<std::uint16_t> _pool;
        std::int32_t _rest = 0;
        std::size_t _last = 0;
        bool _started = false;
        bool _produced = false;
    };

    RandomOrderSequence(const std::vector<T>* items, IRandom* rng) : _items(items), _rng(rng) {}
    Enumerator GetEnumerator() const { return Enumerator(_items, _rng); }

    struct Sentinel {};
    class Iterator {
    public:
        explicit Iterator(Enumerator e) : _e(std::move(e)) { _more = _e.MoveNext(); }
        const T& operator*() const { return _e.Current(); }
        Iterator& operator++() {
            _more = _e.MoveNext();
            return *this;
        }
        friend bool operator==(const Iterator& it, Sentinel) { return !it._more; }

    private:
        Enumerator _e;
        bool _more;
    };
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Sentinel end() const { return {}; }

private:
    const std::vector<T>* _items;
    IRandom* _rng;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
