#pragma once
// A 64-bit integer held as one word whose low 32 bits are scrambled like an SInt word and whose high
// 32 bits are those of the plain value. A default-constructed SLong holds 0.

#include "core/data/Scrambler.h"

#include <cstdint>
#include <string>

namespace quarnis::Vanto::DataStructures::Protected {

class SLong {
public:
    constexpr SLong(std::int64_t value = 0) : _protectedValue(Scrambler::Scramble64(value)) {}

    constexpr std::int64_t Value() const { return Scrambler::Unscramble64(_protectedValue); }
    constexpr void SetValue(std::int64_t value) { _protectedValue = Scrambler::Scramble64(value); }
    constexpr std::int64_t ProtectedValue() const { return _protectedValue; }
    constexpr void SetProtectedValue(std::int64_t word) { _protectedValue = word; }

    constexpr explicit operator std::int64_t() const { return Value(); }

    std::string ToString() const { return std::to_string(Value()); }
    constexpr void Dispose() { _protectedValue = 0; }

    constexpr bool operator==(const SLong&) const = default;

    constexpr SLong& operator++() { return *this = Add(Value(), 1); }
    constexpr SLong& operator--() { return *this = Sub(Value(), 1); }
    constexpr SLong operator++(int) {
        SLong before = *this;
        ++*this;
        return before;
    }
    constexpr SLong operator--(int) {
        SLong before = *this;
        --*this;
        return before;
    }

    friend constexpr SLong operator+(SLong a, SLong b) { return Add(a.Value(), b.Value()); }
    friend constexpr SLong operator+(SLong a, std::int64_t b) { return Add(a.Value(), b); }
    friend constexpr SLong operator-(SLong a, SLong b) { return Sub(a.Value(), b.Value()); }
    friend constexpr SLong operator-(SLong a, std::int64_t b) { return Sub(a.Value(), b); }
    friend constexpr SLong operator*(SLong a, SLong b) { return Mul(a.Value(), b.Value()); }
    friend constexpr SLong operator*(SLong a, std::int64_t b) { return Mul(a.Value(), b); }
    // Truncating division and its remainder (sign of the dividend). A zero divisor throws
    // std::domain_error; the smallest value over -1 wraps (quotient itself, remainder 0).
    friend SLong operator/(SLong a, SLong b) { return Div(a.Value(), b.Value()); }
    friend SLong operator/(SLong a, std::int64_t b) { return Div(a.Value(), b); }
    friend SLong operator%(SLong a, SLong b) { return Rem(a.Value(), b.Value()); }
    friend SLong operator%(SLong a, std::int64_t b) { return Rem(a.Value(), b); }

    // Read from JSON as a whole value: a member missing from the text reads as 0, not as the old word.
    static constexpr bool kJsonValueType = true;
    // Member list of the JSON form {"v": word}; the names are part of the save format.
    template <class V>
    void JsonMembers(V& v) {
        v("v", _protectedValue);
    }

private:
    static constexpr SLong Add(std::int64_t a, std::int64_t b) {
        return SLong(static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b)));
    }
    static constexpr SLong Sub(std::int64_t a, std::int64_t b) {
        return SLong(static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)));
    }
    static constexpr SLong Mul(std::int64_t a, std::int64_t b) {
        return SLong(static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b)));
    }
    static SLong Div(std::int64_t a, std::int64_t b);
    static SLong Rem(std::int64_t a, std::int64_t b);

    std::int64_t _protectedValue;
};

} // namespace quarnis::Vanto::DataStructures::Protected
