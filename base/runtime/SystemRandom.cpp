/*
 * Draws pseudo-random numbers from four 64-bit state words that Seed fills and NextBits advances.
 * Integer draws go through Below, while doubles and bytes take their bits straight from NextBits.
 * Since all share one state, the order of calls decides what each returns.
 */
#include "base/runtime/SystemRandom.h"

#include <random>
#include <stdexcept>

namespace base::runtime {

namespace {

// Advances the caller's x, so Seed's four calls see four different inputs. Every mixing step is
// invertible, so the four words differ and at most one is zero.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

SystemRandom::SystemRandom() {
    std::random_device device;
    Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

// Going through uint32_t stops sign extension: seed -1 becomes 4294967295.
SystemRandom::SystemRandom(std::int32_t seed) { Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))); }

void SystemRandom::Seed(std::uint64_t seed) {
    // SplitMix64 spreads any seed, including 0, into a state that is never all zero.
    for (std::uint64_t& word : _state) word = SplitMix(seed);
}

std::uint64_t SystemRandom::NextBits() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    // Saved before the xors below change _state[1]; reordering these steps would change every
    // seeded sequence.
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

std::uint64_t SystemRandom::Below(std::uint64_t range) {
    // Rejects the top partial block so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t bits = 0;
    do {
        bits = NextBits();
    } while (bits >= limit);
    return bits % range;
}

std::int32_t SystemRandom::Next() { return static_cast<std::int32_t>(Below(INT32_MAX)); }

std::int32_t SystemRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("'maxValue' must be greater than or equal to zero.");
    // Returns without drawing, so the sequence does not advance.
    if (maxValue == 0) return 0;
    return static_cast<std::int32_t>(Below(static_cast<std::uint64_t>(maxValue)));
}

std::int32_t SystemRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    // Subtracts in 64 bits, as the full int range spans 4294967295.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
    if (range == 0) return minValue;
    return static_cast<std::int32_t>(minValue + static_cast<std::int64_t>(Below(range)));
}

// Keeps the top 53 bits, so the largest result is 1 - 2^-53.
double SystemRandom::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

void SystemRandom::NextBytes(std::span<std::uint8_t> buffer) {
    std::size_t i = 0;
    while (i < buffer.size()) {
        std::uint64_t bits = NextBits();
        // Low byte first on any machine; a 10-byte buffer takes two draws and drops six bytes.
        for (int k = 0; k < 8 && i < buffer.size(); ++k, bits >>= 8) buffer[i++] = static_cast<std::uint8_t>(bits);
    }
}

} // namespace base::runtime
