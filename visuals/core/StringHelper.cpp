/*
 * Takes apart price texts, shortens numbers, trims punctuation and hashes strings. The text
 * filters and punctuation scans step through UTF-8 with UnicodeCategories, so they cut only
 * between whole code points. The hash also decodes code points but works on their UTF-16 units,
 * while SHA-256 takes the raw bytes. Nothing is shared between calls.
 */
#include "visuals/core/StringHelper.h"

#include "visuals/core/UnicodeCategories.h"

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace quarnis::Lumetra {
namespace {

// Keeps or drops each code point of the text by the test, whole (never a part of a sequence).
template <class Keep>
std::string Filter(std::string_view text, Keep keep) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = UnicodeCategories::DecodeAt(text, i, length);
        // The original bytes are copied, not the decoded value, so a malformed byte that passes
        // the test stays as it was.
        if (keep(c)) result.append(text.substr(i, length));
        i += length;
    }
    return result;
}

bool IsSpaceCommaOrDot(char32_t c) { return c == U',' || c == U'.' || UnicodeCategories::IsWhiteSpace(c); }

std::size_t LeadingPunctuationBytes(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        if (!UnicodeCategories::IsPunctuation(UnicodeCategories::DecodeAt(text, i, length))) break;
        i += length;
    }
    // A byte offset, not a count of characters; it equals the text's size when everything is
    // punctuation.
    return i;
}

// Scans backwards but does not go below `from`, so a caller that has already skipped leading
// punctuation gets an end that is not before its start.
std::size_t TrailingPunctuationStart(std::string_view text, std::size_t from) {
    std::size_t end = text.size();
    while (end > from) {
        std::size_t length = 0;
        if (!UnicodeCategories::IsPunctuation(UnicodeCategories::DecodeBefore(text, end, length))) break;
        end -= length;
    }
    return end;
}

// The caller picks the unit before rounding happens here, so 999,999 becomes 999.999 and reads
// "1000K", not "1M". 1,260 gives "1.3K" and 2,000 gives "2K".
std::string Scaled(std::int64_t value, double unit, char suffix) {
    std::string text =
        base::runtime::FormatNumber(static_cast<double>(value) / unit, "0.#", base::runtime::CultureInfo::Invariant());
    text.push_back(suffix);
    return text;
}

void AppendUtf16Units(char32_t c, std::array<std::uint16_t, 2>& units, int& count) {
    if (c < 0x10000) {
        units[0] = static_cast<std::uint16_t>(c);
        count = 1;
    } else {
        // Code points from 0x10000 up become a surrogate pair: U+1F600 leaves 0xF600, whose upper
        // bits give 0xD83D and lower ten bits 0xDE00.
        const char32_t v = c - 0x10000;
        units[0] = static_cast<std::uint16_t>(0xD800 + (v >> 10));
        units[1] = static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF));
        count = 2;
    }
}

} // namespace

std::string StringHelper::GetPriceStringFromMarketPriceAndCurrency(std::string_view marketPriceAndCurrency) {
    return Filter(marketPriceAndCurrency,
                  [](char32_t c) { return c == U',' || c == U'.' || UnicodeCategories::IsDecimalDigit(c); });
}

std::string StringHelper::GetCurrencySymbol(std::string_view source) {
    // Only the ASCII digits are dropped here, whereas the price filter keeps the digits of every
    // script. "1.234,50 kr" gives "kr".
    return Filter(source, [](char32_t c) { return !IsSpaceCommaOrDot(c) && !(c >= U'0' && c <= U'9'); });
}

bool StringHelper::IsCurrencyLeading(std::string_view source) {
    // Leading spaces and separators must go first, or they would be taken for the symbol: "$ 4.99"
    // becomes "$499" and leads with its currency, "4,99 €" becomes "499€" and does not.
    const std::string rest = Filter(source, [](char32_t c) { return !IsSpaceCommaOrDot(c); });
    if (rest.empty()) return false;
    std::size_t length = 0;
    return !UnicodeCategories::IsNumber(UnicodeCategories::DecodeAt(rest, 0, length));
}

std::string StringHelper::TrimParenthesisText(std::string_view source) {
    std::string result;
    result.reserve(source.size());
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '(') {
            // Stops at the nearest closing parenthesis, so nesting is not balanced: "a(b(c)d)"
            // gives "ad)". If a line feed or the end of the text comes first, the opening
            // parenthesis is kept as ordinary text. Searching by bytes works because no byte of a
            // multi-byte UTF-8 sequence is an ASCII character.
            const std::size_t close = source.find_first_of(")\n", i + 1);
            if (close != std::string_view::npos && source[close] == ')') {
                i = close + 1;
                continue;
            }
        }
        result.push_back(source[i]);
        ++i;
    }
    return result;
}

std::string StringHelper::AddOrdinal(std::int64_t num) {
    std::string text = std::to_string(num);
    if (num <= 0) return text;
    // The teens are settled before the last digit is looked at: 112 leaves 12 and gets "th", while
    // 121 leaves 21, falls through and gets "st".
    switch (num % 100) {
    case 11:
    case 12:
    case 13: return text + "th";
    default: break;
    }
    switch (num % 10) {
    case 1: return text + "st";
    case 2: return text + "nd";
    case 3: return text + "rd";
    default: return text + "th";
    }
}

std::string StringHelper::FormatNumberToShortString(std::int64_t value) {
    // Largest unit first, since each test has only a lower bound. Negative numbers fail all three
    // and are written in full.
    if (value >= 1'000'000'000) return Scaled(value, 1e9, 'B');
    if (value >= 1'000'000) return Scaled(value, 1e6, 'M');
    if (value >= 1'000) return Scaled(value, 1e3, 'K');
    return base::runtime::FormatNumber(value, "#,0", base::runtime::CultureInfo::Invariant());
}

// Code units go to the two lanes in turn, and a surrogate pair feeds both. Changing a constant,
// the order or the decoding changes the results, which matters wherever a hash has been stored.
std::int32_t StringHelper::GetDeterministicHashCode(std::string_view str) {
    std::uint32_t hash1 = 352654597u;
    std::uint32_t hash2 = hash1;
    bool even = true;
    for (std::size_t i = 0; i < str.size();) {
        std::size_t length = 0;
        std::array<std::uint16_t, 2> units{};
        int count = 0;
        AppendUtf16Units(UnicodeCategories::DecodeAt(str, i, length), units, count);
        i += length;
        for (int k = 0; k < count; ++k) {
            std::uint32_t& lane = even ? hash1 : hash2;
            // Multiplies by 33 and mixes in the unit; the unsigned type makes overflow wrap
            // instead of being undefined.
            lane = ((lane << 5) + lane) ^ units[static_cast<std::size_t>(k)];
            even = !even;
        }
    }
    return static_cast<std::int32_t>(hash1 + hash2 * 1566083941u);
}

std::string StringHelper::TrimPunctuation(std::string_view value) {
    const std::size_t start = LeadingPunctuationBytes(value);
    // Starting from `start` keeps the length below from wrapping: for "!!!" both are 3 and the
    // result is empty.
    const std::size_t end = TrailingPunctuationStart(value, start);
    return std::string(value.substr(start, end - start));
}

std::string StringHelper::GetStartingPunctuations(std::string_view text) {
    return std::string(text.substr(0, LeadingPunctuationBytes(text)));
}

std::string StringHelper::GetEndingPunctuations(std::string_view text) {
    return std::string(text.substr(TrailingPunctuationStart(text, 0)));
}

std::string StringHelper::GetStringSha256Hash(std::string_view text) {
    if (text.empty()) return {};
    // Sized for the largest digest OpenSSL produces; only the first `size` bytes are filled and
    // written out.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 could not be computed");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(static_cast<std::size_t>(size) * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so the byte 0xAF becomes "AF".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

} // namespace quarnis::Lumetra
