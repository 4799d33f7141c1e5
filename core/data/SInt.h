#pragma once
// A 32-bit integer held only as its scrambled word. A default-constructed SInt holds 0; a disposed one
// holds the zero word, which does not read as 0.

#include "core/data/Scrambler.h"

#include <cstdint>
#include <string>

namespace quarnis::Vanto::DataStructures::Protected {

class SInt {
public:
    constexpr SInt(std::int32_t value = 0) : _protectedValue(Scrambler::Scramble32(value)) {}
    // Keeps the low 32 bits, as a narrowing cast does.
    constexpr SInt(std::int64_t value) : SInt(static_cast<std::int32_t>(value)) {}

    constexpr std::int32_t Value() const { return Scrambler::Unscramble32(_protectedValue); }
    constexpr void SetValue(std::int32_t value) { _protectedValue = Scrambler::Scramble32(value); }
    constexpr std::int32_t ProtectedValue() const { return _protectedValue; }
    constexpr void SetProtectedValue(std::int32_t word) { _protectedValue = word; }

    constexpr operator std::int32_t() const { return Value(); }

    std::string ToString() const { return std::to_string(Value()); }
    constexpr void Dispose() { _protectedValue = 0; }

    constexpr SInt& operator++() {
        SetValue(Wrap(static_cast<std::uint32_t>(Value()) + 1u));
        return *this;
    }
    constexpr SInt operator++(int) {
        SInt before = *this;
        ++*this;
        return before;
    }

    friend constexpr SInt operator+(SInt a, SInt b) {
        return SInt(Wrap(static_cast<std::uint32_t>(a.Value()) + static_cast<std::uint32_t>(b.Value())));
    }
    friend constexpr SInt operator-(SInt a, SInt b) {
        return SInt(Wrap(static_cast<std::uint32_t>(a.Value()) - static_cast<std::uint32_t>(b.Value())));
    }
    friend constexpr SInt operator*(SInt a, SInt b) {
        return SInt(Wrap(static_cast<std::uint32_t>(a.Value()) * static_cast<std::uint32_t>(b.Value())));
    }
    // Truncates toward zero; a zero divisor throws std::domain_error, the smallest value over -1 wraps.
    friend SInt operator/(SInt a, SInt b);

    // Read from JSON as a whole value: a member missing from the text reads as 0, not as the old word.
    static constexpr bool kJsonValueType = true;
    // Member list of the JSON form {"v": word}; the names are part of the save format.
    template <class V>
    void JsonMembers(V& v) {
        v("v", _protectedValue);
    }

private:
    static constexpr std::int32_t Wrap(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }

    std::int32_t _protectedValue;
};

} // namespace quarnis::Vanto::DataStructures::Protected
