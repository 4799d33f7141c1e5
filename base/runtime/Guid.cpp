/*
 * Makes identifiers from random bytes and converts them to and from hexadecimal text. Writing and
 * reading go through one index table, so text made by ToString parses back to the same bytes.
 * Parse is TryParse with failure turned into an exception.
 */
#include "base/runtime/Guid.h"

#include "base/runtime/SystemRandom.h"
#include "base/runtime/TextScan.h"

#include <mutex>
#include <stdexcept>

namespace base::runtime {

namespace {

// Byte indices in text order: the first three groups are stored little-endian.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// Returns -1 for any other character, which TryParse tests before it joins two digits into a byte.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Guid Guid::NewGuid() {
    // All callers share one generator, so the lock is held while bytes are drawn from it.
    static std::mutex mutex;
    static SystemRandom random;
    std::lock_guard lock(mutex);
    return NewGuid(random);
}

Guid Guid::NewGuid(SystemRandom& random) {
    Bytes bytes{};
    random.NextBytes(bytes);
    // The third group is little-endian, so its leading text digit comes from byte 7: 0xA7 becomes
    // 0x47 and prints as "47".
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40); // version 4 (high nibble of the third group)
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToString(std::string_view format) const {
    const char f = format.empty() ? 'D' : format[0];
    if (format.size() > 1 ||
        (f != 'D' && f != 'd' && f != 'N' && f != 'n' && f != 'B' && f != 'b' && f != 'P' && f != 'p'))
        throw std::invalid_argument("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", "
                                    "\"B\", \"b\", \"X\" or \"x\".");
    const bool dashes = f != 'N' && f != 'n';
    constexpr const char* kHex = "0123456789abcdef";
    std::string out;
    // The longest form has 32 digits, 4 dashes and 2 brackets.
    out.reserve(38);
    if (f == 'B' || f == 'b') out.push_back('{');
    if (f == 'P' || f == 'p') out.push_back('(');
    for (int i = 0; i < 16; ++i) {
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
        // Stored bytes 33 22 11 00 are written as "00112233".
        const std::uint8_t b = _bytes[static_cast<std::size_t>(kTextOrder[i])];
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0F]);
    }
    if (f == 'B' || f == 'b') out.push_back('}');
    if (f == 'P' || f == 'p') out.push_back(')');
    return out;
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    while (!text.empty() && TextScan::IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && TextScan::IsBlank(text.back())) text.remove_suffix(1);
    // Only a matching pair around 36 characters is removed; any other 38-character text then fails
    // the length test.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    const bool dashes = text.size() == 36;
    if (!dashes && text.size() != 32) return false;
    Bytes bytes{};
    std::size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        // The index moves past a dash only where one is due. With the length fixed at 32 or 36,
        // both digit reads stay inside the text.
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10) && text[pos++] != '-') return false;
        const int high = HexValue(text[pos]);
        const int low = HexValue(text[pos + 1]);
        if (high < 0 || low < 0) return false;
        bytes[static_cast<std::size_t>(kTextOrder[i])] = static_cast<std::uint8_t>(high << 4 | low);
        pos += 2;
    }
    // Assigned only after every byte was read, so a failed parse leaves the caller's value alone.
    out = Guid(bytes);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result))
        throw std::invalid_argument(
            "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    return result;
}

std::size_t Guid::Hash() const {
    // FNV-1a over the bytes.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (std::uint8_t b : _bytes) hash = (hash ^ b) * 0x100000001B3ULL;
    return static_cast<std::size_t>(hash);
}

} // namespace base::runtime
