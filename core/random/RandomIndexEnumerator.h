#pragma once
// Random permutations of the indices 0 .. length - 1, walked one index at a time. The enumerators are
// values that allocate only their index pool; the 16-bit kinds halve it for up to 65,535 indices.

#include "core/random/IRandom.h"

#include <cstdint>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers::Random {

IRandom& GlobalRngForIndices();

template <class Index>
class BasicRandomIndexEnumerator {
public:
    // A null generator means the global one.
    BasicRandomIndexEnumerator(Index length, IRandom* rng)
        : _restLength(length), _rng(rng != nullptr ? rng : &GlobalRngForIndices()) {
        if (length >= 1) Fill(static_cast<std::size_t>(length));
    }

    bool MoveNext() {
        if (_restLength < 1) return false;
        const auto j = static_cast<std::size_t>(_rng->NextInt(0, static_cast<std::int32_t>(_restLength)));
        _current = _indices[j];
        _restLength = static_cast<Index>(_restLength - 1);
        _indices[j] = _indices[static_cast<std::size_t>(_restLength)];
        return true;
    }
    Index Current() const { return _current; }
    // Every index again, once each; the generator stays.
    void Reset() {
        _restLength = static_cast<Index>(_indices.size());
        Fill(_indices.size());
        _current = 0;
    }
    void Dispose() {}

private:
    void Fill(std::size_t length) {
        _indices.resize(length);
        for (std::size_t i = 0; i < length; ++i) _indices[i] = static_cast<Index>(i);
    }

    Index _restLength;
    Index _current = 0;
    std::vector<Index> _indices;
    IRandom* _rng;
};

using RandomIndexEnumerator = BasicRandomIndexEnumerator<std::int32_t>;
using RandomUshortIndexEnumerator = BasicRandomIndexEnumerator<std::uint16_t>;

// Each GetEnumerator (and each range-for walk) is a new random permutation.
template <class Index>
class BasicRandomIndexEnumerable {
public:
    BasicRandomIndexEnumerable(Index length, IRandom* rng) : _length(length), _rng(rng) {}

    BasicRandomIndexEnumerator<Index> GetEnumerator() const { return {_length, _rng}; }

    struct Sentinel {};
    class Iterator {
    public:
        explicit Iterator(BasicRandomIndexEnumerator<Index> e) : _e(std::move(e)) { _more = _e.MoveNext(); }
        Index operator*() const { return _e.Current(); }
        Iterator& operator++() {
            _more = _e.MoveNext();
            return *this;
        }
        friend bool operator==(const Iterator& it, Sentinel) { return !it._more; }

    private:
        BasicRandomIndexEnumerator<Index> _e;
        bool _more;
    };
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Sentinel end() const { return {}; }

private:
    Index _length;
    IRandom* _rng;
};

using RandomIndexEnumerable = BasicRandomIndexEnumerable<std::int32_t>;
using RandomUshortIndexEnumerable = BasicRandomIndexEnumerable<std::uint16_t>;

} // namespace quarnis::Vanto::Utils::Helpers::Random
