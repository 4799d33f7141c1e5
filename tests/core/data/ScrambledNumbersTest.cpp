/*
 * Tests how numbers are kept scrambled in memory. Scrambler permutes the bits of a 32-bit word and
 * XORs a mask; SInt stores one such word, SLong scrambles its low 32 bits, and SDouble splits its
 * value in two and scrambles the low half of each part. Reading reverses these steps, so the tests
 * check the inverse first and then values, raw words, wrapping arithmetic and errors. SDouble also
 * carries Side, which picks the part that takes the next plain addition.
 */
#include "core/data/SDouble.h"
#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using namespace quarnis::Vanto::DataStructures::Protected;

TEST(Scrambler, ShuffleIsTheOuterPerfectShuffle) {
    // Bit i of the low half goes to bit 2i and bit i of the high half to 2i+1. Here 0x5678 spreads
    // to 0x11141540 and 0x1234 to 0x02080A20, which combine to 0x131C1F60.
    EXPECT_EQ(Scrambler::Shuffle(0x12345678u), 0x131C1F60u);
    EXPECT_EQ(Scrambler::Shuffle(1u), 1u);
    EXPECT_EQ(Scrambler::Shuffle(1u << 16), 2u);
    EXPECT_EQ(Scrambler::Shuffle(1u << 15), 1u << 30);
    EXPECT_EQ(Scrambler::Shuffle(1u << 31), 1u << 31);
}

TEST(Scrambler, UnscrambleInvertsScrambleOnSampledWords) {
    // A stride coprime to 2^32 walks a spread of words; the shuffle is linear, so bit-level cover matters
    // more than the count.
    std::uint32_t word = 0;
    // The unsigned sum wraps, and an odd stride visits no word twice within 200000 steps.
    for (int i = 0; i < 200000; ++i, word += 0x9E3779B9u) {
        const auto v = static_cast<std::int32_t>(word);
        ASSERT_EQ(Scrambler::Unscramble32(Scrambler::Scramble32(v)), v);
        ASSERT_EQ(Scrambler::Unshuffle(Scrambler::Shuffle(word)), word);
    }
    for (int bit = 0; bit < 32; ++bit) ASSERT_EQ(Scrambler::Unshuffle(Scrambler::Shuffle(1u << bit)), 1u << bit);
}

TEST(Scrambler, FrozenFormatConstants) {
    // Words in saves are read with these; changing them loses every stored amount.
    EXPECT_EQ(Scrambler::Mask, 0x2F6B1D93u);
    EXPECT_EQ(Scrambler::SplitFraction, 0.3719);
    EXPECT_EQ(SInt(12345).ProtectedValue(), static_cast<std::int32_t>(Scrambler::Shuffle(12345u) ^ 0x2F6B1D93u));
}

TEST(SInt, StoresOnlyTheScrambledWord) {
    SInt s(1000);
    EXPECT_NE(s.ProtectedValue(), 1000);
    EXPECT_EQ(s.Value(), 1000);
    EXPECT_EQ(static_cast<int>(s), 1000);
    EXPECT_EQ(s.ToString(), "1000");

    SInt copy;
    copy.SetProtectedValue(s.ProtectedValue());
    EXPECT_EQ(copy.Value(), 1000);
    s.SetValue(-3);
    EXPECT_EQ(s.Value(), -3);
}

TEST(SInt, DefaultIsZeroButDisposedIsTheZeroWord) {
    EXPECT_EQ(SInt().Value(), 0);
    SInt s(42);
    s.Dispose();
    EXPECT_EQ(s.ProtectedValue(), 0);
    // A zero word decodes to the unshuffled mask, which is not 0, so a disposed SInt must not be
    // taken for zero.
    EXPECT_EQ(s.Value(), Scrambler::Unscramble32(0));
    EXPECT_NE(s.Value(), 0);
}

TEST(SInt, FromLongKeepsTheLowBits) {
    const std::int64_t big = (std::int64_t{1} << 32) + 5;
    SInt s = big;
    // 2^32 + 5 keeps its low 32 bits, which are 5; the high bits are dropped without an error.
    EXPECT_EQ(s.Value(), 5);
    SInt negative = std::int64_t{-1};
    EXPECT_EQ(negative.Value(), -1);
}

TEST(SInt, ArithmeticWrapsAndTruncates) {
    SInt max(std::numeric_limits<std::int32_t>::max());
    ++max;
    EXPECT_EQ(max.Value(), std::numeric_limits<std::int32_t>::min());

    SInt post(7);
    SInt before = post++;
    EXPECT_EQ(before.Value(), 7);
    EXPECT_EQ(post.Value(), 8);

    EXPECT_EQ((SInt(std::numeric_limits<std::int32_t>::max()) + SInt(1)).Value(),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ((SInt(std::numeric_limits<std::int32_t>::min()) - SInt(1)).Value(),
              std::numeric_limits<std::int32_t>::max());
    // The product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ((SInt(65536) * SInt(65536)).Value(), 0);
    EXPECT_EQ((SInt(-7) / SInt(2)).Value(), -3);
    EXPECT_EQ((SInt(7) - SInt(10)).Value(), -3);
}

TEST(SInt, DivisionByZeroIsAnErrorAndMinOverMinusOneWraps) {
    EXPECT_THROW(SInt(1) / SInt(0), std::domain_error);
    // The true quotient 2^31 does not fit; a plain int division here would be undefined behaviour
    // in C++.
    EXPECT_EQ((SInt(std::numeric_limits<std::int32_t>::min()) / SInt(-1)).Value(),
              std::numeric_limits<std::int32_t>::min());
}

TEST(SLong, HighBitsArePlainLowBitsScrambled) {
    const std::int64_t plain = 0x1234567887654321;
    SLong s(plain);
    EXPECT_EQ(static_cast<std::uint64_t>(s.ProtectedValue()) >> 32, static_cast<std::uint64_t>(plain) >> 32);
    EXPECT_EQ(static_cast<std::uint32_t>(s.ProtectedValue()),
              static_cast<std::uint32_t>(Scrambler::Scramble32(static_cast<std::int32_t>(0x87654321u))));
    EXPECT_EQ(s.Value(), plain);
    EXPECT_EQ(static_cast<std::int64_t>(s), plain);
    EXPECT_EQ(s.ToString(), "1311768467139281697");
    EXPECT_EQ(SLong().Value(), 0);
    s.Dispose();
    // Disposal clears the high half too, so what remains is the unscrambled zero word, widened
    // without sign.
    EXPECT_EQ(s.Value(), static_cast<std::uint32_t>(Scrambler::Unscramble32(0)));
}

TEST(SLong, ArithmeticTruncatesAndWraps) {
    // Division truncates toward zero, so -7 / 3 is -2 and the remainder -1 takes the sign of the
    // dividend.
    EXPECT_EQ((SLong(-7) % SLong(3)).Value(), -1);
    EXPECT_EQ((SLong(-7) / SLong(2)).Value(), -3);
    EXPECT_EQ((SLong(-7) % 3).Value(), -1);
    EXPECT_EQ((SLong(-7) / 2).Value(), -3);
    EXPECT_EQ((SLong(5) + 3).Value(), 8);
    EXPECT_EQ((SLong(5) - SLong(8)).Value(), -3);
    EXPECT_EQ((SLong(6) * SLong(7)).Value(), 42);

    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    SLong s(max);
    ++s;
    EXPECT_EQ(s.Value(), min);
    --s;
    EXPECT_EQ(s.Value(), max);
    // The product 2^64 - 2 wraps to -2 in 64 bits.
    EXPECT_EQ((SLong(max) * 2).Value(), -2);
    EXPECT_EQ((SLong(min) / -1).Value(), min);
    EXPECT_EQ((SLong(min) % -1).Value(), 0);
    EXPECT_THROW(SLong(1) % SLong(0), std::domain_error);
    EXPECT_THROW(SLong(1) / 0, std::domain_error);
}

TEST(SDouble, SplitsIntoTwoScrambledParts) {
    SDouble d(1234.5);
    EXPECT_FALSE(d.Side);
    EXPECT_DOUBLE_EQ(d.Value(), 1234.5);
    const double part1 = 1234.5 * Scrambler::SplitFraction;
    EXPECT_EQ(SDouble::UnshuffleSingle(d.P1), part1);
    // 1234.5 splits into about 459.11 and 775.39. The second part is what the subtraction leaves,
    // not a second product, so it is compared exactly.
    EXPECT_EQ(SDouble::UnshuffleSingle(d.P2), 1234.5 - part1);
    // High words (sign, exponent, top mantissa) pass through unchanged.
    EXPECT_EQ(SDouble::Double2Long(part1).Int2(), SDouble::Double2Long(d.P1).Int2());
    EXPECT_NE(SDouble::Double2Long(part1).Int1(), SDouble::Double2Long(d.P1).Int1());

    d.Side = true;
    d.SetValue(2.0);
    EXPECT_TRUE(d.Side);
    EXPECT_DOUBLE_EQ(static_cast<double>(d), 2.0);
}

TEST(SDouble, DefaultIsZeroDisposedIsTinyAndInfinityIsNaN) {
    EXPECT_EQ(SDouble().Value(), 0.0);
    SDouble d(5.0);
    d.Side = true;
    d.Dispose();
    EXPECT_EQ(d.P1, 0);
    EXPECT_EQ(d.P2, 0);
    EXPECT_TRUE(d.Side);
    EXPECT_NE(d.Value(), 0.0);
    // With both high words zero, each part decodes to a subnormal made of low bits alone, hence a
    // sum that is not zero yet lies below the smallest normal double.
    EXPECT_LT(std::abs(d.Value()), std::numeric_limits<double>::min());
    // Part 1 is infinity times the fraction, still infinity, and infinity minus infinity is NaN.
    EXPECT_TRUE(std::isnan(SDouble(std::numeric_limits<double>::infinity()).Value()));
}

TEST(SDouble, AddingAPlainNumberKeepsTheSplitAndFlipsSide) {
    SDouble a(10.0);
    const std::int64_t p1 = a.P1;
    SDouble sum = a + 2.5;
    EXPECT_TRUE(sum.Side);
    EXPECT_EQ(sum.P1, p1); // Side was false: part 2 took it
    EXPECT_DOUBLE_EQ(sum.Value(), 12.5);
    EXPECT_EQ(a.Value(), 10.0); // operands are copies

    SDouble next = sum + 1.0; // Side true: part 1 takes it
    EXPECT_EQ(next.P2, sum.P2);
    EXPECT_FALSE(next.Side);
    EXPECT_DOUBLE_EQ(next.Value(), 13.5);

    SDouble in(4.0);
    SDouble copy = in.Add(1.0);
    EXPECT_FALSE(in.Side); // the instance keeps its side
    EXPECT_TRUE(copy.Side);
    // Add changes the instance as well as returning a copy, unlike operator+ above.
    EXPECT_DOUBLE_EQ(in.Value(), 5.0);
}

TEST(SDouble, SubtractingAPlainNumberSplitsAfresh) {
    SDouble a(10.0);
    // A true Side on the operand shows that the result does not inherit it.
    a.Side = true;
    SDouble diff = a - 2.5;
    EXPECT_FALSE(diff.Side);
    EXPECT_DOUBLE_EQ(diff.Value(), 7.5);
    EXPECT_EQ(diff.P1, SDouble(diff.Value()).P1);
}

TEST(SDouble, MixedOperatorsGiveTheExpectedValues) {
    SDouble a(6.0);
    SDouble b(1.5);
    SDouble ab = a + b;
    EXPECT_DOUBLE_EQ(ab.Value(), 7.5);
    EXPECT_FALSE(ab.Side);
    EXPECT_DOUBLE_EQ((a - b).Value(), 4.5);
    EXPECT_DOUBLE_EQ((a * b).Value(), 9.0);
    EXPECT_DOUBLE_EQ((a * 2.0).Value(), 12.0);
    EXPECT_DOUBLE_EQ((a / b).Value(), 4.0);
    EXPECT_DOUBLE_EQ((a / 4.0).Value(), 1.5);
    const double plainSum = 1.0 + a;
    const double plainDiff = 1.0 - a;
    const double plainProduct = 2.0 * a;
    const double plainQuotient = 3.0 / a;
    EXPECT_DOUBLE_EQ(plainSum, 7.0);
    EXPECT_DOUBLE_EQ(plainDiff, -5.0);
    EXPECT_DOUBLE_EQ(plainProduct, 12.0);
    EXPECT_DOUBLE_EQ(plainQuotient, 0.5);

    SDouble self(3.0);
    SDouble other(1.0);
    other.Side = true;
    SDouble r = self.Subtract(other);
    EXPECT_FALSE(r.Side);
    // Subtract also writes its result into self: 3 - 1 leaves 2.
    EXPECT_DOUBLE_EQ(self.Value(), 2.0);
}

TEST(SDouble, RawConstructorAndTextAreInvariant) {
    SDouble raw(11, 22, true);
    EXPECT_EQ(raw.P1, 11);
    EXPECT_EQ(raw.P2, 22);
    EXPECT_TRUE(raw.Side);

    struct Case {
        double value;
        const char* text;
    };
    // Whole numbers print without a decimal point, and exponents with a capital E and a sign.
    for (const Case c :
         {Case{0.5, "0.5"}, Case{-2.0, "-2"}, Case{1e20, "1E+20"}, Case{0.1, "0.1"}, Case{123456.789, "123456.789"}}) {
        EXPECT_EQ(SDouble(c.value).ToString(), c.text) << c.value;
    }
    EXPECT_EQ(SDouble(std::nan("")).ToString(), "NaN");
}
