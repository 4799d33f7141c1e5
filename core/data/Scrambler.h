#pragma once
// The bit scramble shared by SInt, SLong and SDouble. The mask and the split fraction are part of the
// stored format (save files and assets hold scrambled words): they are frozen and must never change.
// The scramble only keeps plain values out of memory dumps; it is not protection of any kind.

#include <bit>
#include <cstdint>

namespace quarnis::Vanto::DataStructures::Protected {

struct Scrambler {
    // Frozen format constants: do not change, stored words are read with them.
    static constexpr std::uint32_t Mask = 0x2F6B1D93u;
    static constexpr double SplitFraction = 0.3719;

    // Outer perfect shuffle: bit i of the low half goes to 2i, bit 16 + i to 2i + 1.
    static constexpr std::uint32_t Shuffle(std::uint32_t x) {
        x = DeltaSwap(x, 8, 0x0000FF00u);
        x = DeltaSwap(x, 4, 0x00F000F0u);
        x = DeltaSwap(x, 2, 0x0C0C0C0Cu);
        x = DeltaSwap(x, 1, 0x22222222u);
        return x;
    }

    static constexpr std::uint32_t Unshuffle(std::uint32_t x) {
        x = DeltaSwap(x, 1, 0x22222222u);
        x = DeltaSwap(x, 2, 0x0C0C0C0Cu);
        x = DeltaSwap(x, 4, 0x00F000F0u);
        x = DeltaSwap(x, 8, 0x0000FF00u);
        return x;
    }

    static constexpr std::int32_t Scramble32(std::int32_t plain) {
        return std::bit_cast<std::int32_t>(Shuffle(std::bit_cast<std::uint32_t>(plain)) ^ Mask);
    }

    static constexpr std::int32_t Unscramble32(std::int32_t word) {
        return std::bit_cast<std::int32_t>(Unshuffle(std::bit_cast<std::uint32_t>(word) ^ Mask));
    }

    // The low 32 bits are scrambled, the high 32 bits pass through.
    static constexpr std::int64_t Scramble64(std::int64_t plain) { return Map64(plain, &Scramble32); }
    static constexpr std::int64_t Unscramble64(std::int64_t word) { return Map64(word, &Unscramble32); }

private:
    static constexpr std::uint32_t DeltaSwap(std::uint32_t x, unsigned s, std::uint32_t m) {
        const std::uint32_t t = (x ^ (x >> s)) & m;
        return x ^ t ^ (t << s);
    }

    static constexpr std::int64_t Map64(std::int64_t value, std::int32_t (*low)(std::int32_t)) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const auto lowWord = std::bit_cast<std::uint32_t>(low(static_cast<std::int32_t>(bits & 0xFFFFFFFFu)));
        return std::bit_cast<std::int64_t>((bits & 0xFFFFFFFF00000000ull) | lowWord);
    }
};

} // namespace quarnis::Vanto::DataStructures::Protected
