#pragma once
// A double held as two scrambled parts whose sum is the value. Each part is its IEEE bit pattern with
// the low 32 bits scrambled like an SInt word. A default-constructed SDouble holds 0; a disposed one
// holds two zero patterns, which read as a tiny subnormal number, not 0.

#include "core/data/Scrambler.h"

#include <bit>
#include <cstdint>
#include <string>

namespace quarnis::Vanto::DataStructures::Protected {

class SDouble {
public:
    // One 64-bit storage seen as a double, a long, or its low (Int1) and high (Int2) halves.
    struct Double2Long {
        constexpr explicit Double2Long(double value) : _bits(std::bit_cast<std::uint64_t>(value)) {}
        constexpr explicit Double2Long(std::int64_t value) : _bits(static_cast<std::uint64_t>(value)) {}

        constexpr double Double() const { return std::bit_cast<double>(_bits); }
        constexpr std::int64_t Long() const { return static_cast<std::int64_t>(_bits); }
        constexpr std::int32_t Int1() const { return static_cast<std::int32_t>(_bits & 0xFFFFFFFFu); }
        constexpr std::int32_t Int2() const { return static_cast<std::int32_t>(_bits >> 32); }

    private:
        std::uint64_t _bits;
    };

    std::int64_t P1 = 0;
    std::int64_t P2 = 0;
    // Which part takes the next plain addition or subtraction (true: P1).
    bool Side = false;

    constexpr SDouble(double value = 0.0) { Shuffle(value); }
    constexpr SDouble(std::int64_t p1, std::int64_t p2, bool side) : P1(p1), P2(p2), Side(side) {}

    constexpr double Value() const { return Unshuffle(); }
    // Splits again; Side is left as it was.
    constexpr void SetValue(double value) { Shuffle(value); }
    constexpr double Unshuffle() const { return Part1() + Part2(); }
    constexpr void Shuffle(double value) {
        const double part1 = value * Scrambler::SplitFraction;
        const double part2 = value - part1;
        P1 = ShuffleSingle(part1);
        P2 = ShuffleSingle(part2);
    }

    constexpr operator double() const { return Value(); }

    // Changes the part named by Side; returns a copy of this with Side inverted.
    constexpr SDouble Add(double v) {
        if (Side)
            P1 = ShuffleSingle(Part1() + v);
        else
            P2 = ShuffleSingle(Part2() + v);
        return SDouble(P1, P2, !Side);
    }
    // IEEE subtraction is the addition of the negated operand, so this is exactly part - v.
    constexpr SDouble Subtract(double v) { return Add(-v); }
    constexpr SDouble Add(const SDouble& o) {
        P1 = ShuffleSingle(o.Part1() + Part1());
        P2 = ShuffleSingle(o.Part2() + Part2());
        return *this;
    }
    constexpr SDouble Subtract(const SDouble& o) {
        P1 = ShuffleSingle(Part1() - o.Part1());
        P2 = ShuffleSingle(Part2() - o.Part2());
        return *this;
    }

    // Invariant text, general form with up to 15 significant digits.
    std::string ToString() const;
    constexpr void Dispose() {
        P1 = 0;
        P2 = 0;
    }

    friend constexpr SDouble operator+(SDouble a, const SDouble& b) {
        a.Add(b);
        return SDouble(a.Unshuffle());
    }
    friend constexpr SDouble operator+(SDouble a, double d) { return a.Add(d); }
    friend constexpr double operator+(double d, const SDouble& a) { return a.Value() + d; }
    friend constexpr SDouble operator-(SDouble a, const SDouble& b) {
        a.Subtract(b);
        return SDouble(a.Unshuffle());
    }
    friend constexpr SDouble operator-(SDouble a, double d) {
        a.Subtract(d);
        return SDouble(a.Unshuffle());
    }
    friend constexpr double operator-(double d, const SDouble& a) { return d - a.Value(); }
    friend constexpr SDouble operator*(const SDouble& a, const SDouble& b) { return SDouble(a.Value() * b.Value()); }
    friend constexpr SDouble operator*(const SDouble& a, double d) { return SDouble(a.Value() * d); }
    friend constexpr double operator*(double d, const SDouble& a) { return a.Value() * d; }
    friend constexpr SDouble operator/(const SDouble& a, const SDouble& b) { return SDouble(a.Value() / b.Value()); }
    friend constexpr SDouble operator/(const SDouble& a, double d) { return SDouble(a.Value() / d); }
    friend constexpr double operator/(double d, const SDouble& a) { return d / a.Value(); }

    // Read from JSON as a whole value: a member missing from the text reads as 0, not as the old word.
    static constexpr bool kJsonValueType = true;
    // Member list of the JSON form {"p1", "p2", "s"}; the names are part of the save format. Reading
    // stores the raw words as they stand, nothing is split again.
    template <class V>
    void JsonMembers(V& v) {
        v("p1", P1);
        v("p2", P2);
        v("s", Side);
    }

    static constexpr std::int64_t ShuffleSingle(double part) { return Scrambler::Scramble64(Double2Long(part).Long()); }
    static constexpr double UnshuffleSingle(std::int64_t word) {
        return Double2Long(Scrambler::Unscramble64(word)).Double();
    }

private:
    constexpr double Part1() const { return UnshuffleSingle(P1); }
    constexpr double Part2() const { return UnshuffleSingle(P2); }
};

} // namespace quarnis::Vanto::DataStructures::Protected
