#pragma once
// A 128-bit unique identifier. The bytes are kept with the first three groups little-endian, the
// stored byte order of identifiers, so text and bytes relate as stored data expects.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base::runtime {

class SystemRandom;

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    static const Guid Empty;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    // 16 random bytes with the version-4 and variant bits set; from a generator seeded by the device,
    // or from the one given (for repeatable tests).
    static Guid NewGuid();
    static Guid NewGuid(SystemRandom& random);

    const Bytes& ToByteArray() const { return _bytes; }

    // "D" (default): 8-4-4-4-12 lower-case hex; "N": 32 digits; "B": "D" in braces; "P": in parentheses.
    // Another format throws std::invalid_argument.
    std::string ToString(std::string_view format = "D") const;

    // Reads the "D", "N", "B" and "P" forms, either case, with surrounding blanks.
    static bool TryParse(std::string_view text, Guid& out);
    // As TryParse; failure throws std::invalid_argument.
    static Guid Parse(std::string_view text);

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

    std::size_t Hash() const;

private:
    Bytes _bytes{};
};

inline constexpr Guid Guid::Empty{};

} // namespace base::runtime

template <>
struct std::hash<base::runtime::Guid> {
    std::size_t operator()(const base::runtime::Guid& guid) const noexcept { return guid.Hash(); }
};
