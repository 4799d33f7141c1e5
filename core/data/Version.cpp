/*
 * Formats, compares, hashes, encodes and parses four-part version numbers. The parts are handled
 * from major to build throughout, so the first difference decides a comparison. Display text goes
 * through the padding helpers, while the plain dotted text is unpadded and can be parsed back.
 */
#include "core/data/Version.h"

#include "core/data/VersionFormat.h"

#include <stdexcept>
#include <string>

namespace quarnis::Vanto::Core::Versions {

const Version Version::ZERO_VERSION{};

namespace {

// With "003", part 2 gives 3, and part 3 lies past the end and gives 0, which means no padding.
int FillDigit(std::string_view zeros, int part) {
    return static_cast<int>(zeros.size()) > part ? zeros[static_cast<std::size_t>(part)] - '0' : 0;
}

// The branches run from the shortest number to the longest, each relying on the earlier ones
// having failed. With fill 3, 7 becomes "007", 42 becomes "042" and 123 stays as it is.
void AppendPadded(std::string& out, std::int32_t n, int fill) {
    if (fill > 4) return; // occurs in no configuration: the number is left out
    if (fill >= 2 && n <= 9) {
        out.append(static_cast<std::size_t>(fill - 1), '0');
    } else if (fill >= 3 && n <= 99) {
        out.append(static_cast<std::size_t>(fill - 2), '0');
    } else if (fill == 4 && n <= 999) {
        out += '0';
    }
    out += std::to_string(n);
}

int Compare(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads one part: blanks around it and a single leading sign are accepted, but at least one digit
// must follow. The error text quotes the untrimmed piece.
std::int32_t ParsePart(std::string_view piece) {
    std::string_view s = piece;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        throw std::invalid_argument("The input string '" + std::string(piece) + "' was not in a correct format.");
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : s) {
        if (c < '0' || c > '9') {
            throw std::invalid_argument("The input string '" + std::string(piece) + "' was not in a correct format.");
        }
        // Accumulation stops once the value passes 2147483648, which keeps the 64-bit sum from
        // overflowing. The loop still checks the remaining characters, so "99999999999x" reports a
        // bad format, not an overflow.
        if (!overflow) {
            value = value * 10 + (c - '0');
            if (value > std::int64_t{INT32_MAX} + 1) overflow = true;
        }
    }
    if (negative) value = -value;
    // The loop lets 2147483648 through because it is valid with a minus sign; without one it is
    // rejected here.
    if (overflow || value > INT32_MAX || value < INT32_MIN) {
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::string Version::GetString(int depth, std::string_view prefix, std::string_view zeros) const {
    std::string text(prefix);
    const std::int32_t parts[] = {_major, _minor, _patch, _build};
    for (int i = 0; i < 4 && i < depth; ++i) {
        if (i > 0) text += '.';
        AppendPadded(text, parts[i], FillDigit(zeros, i));
    }
    return text;
}

std::string Version::GetString(const VersionFormat& format) const {
    return GetString(format.Depth(), format.Prefix(), format.LeadingZeros());
}

std::int32_t Version::GetCode() const {
    // Computed unsigned because signed overflow would be undefined. Version 1.2.3 gives 1002003; a
    // minor or patch of 1000 or more carries into the part above it.
    std::uint32_t code = static_cast<std::uint32_t>(_major) * 1000000u + static_cast<std::uint32_t>(_minor) * 1000u +
                         static_cast<std::uint32_t>(_patch);
    return static_cast<std::int32_t>(code);
}

int Version::CompareTo(const IVersion& other) const { return CompareTo(other, Category::Build); }

int Version::CompareTo(const IVersion& other, Category mostSpecificCategory) const {
    const std::int32_t mine[] = {_major, _minor, _patch, _build};
    const std::int32_t theirs[] = {other.Major(), other.Minor(), other.Patch(), other.Build()};
    int last = static_cast<int>(mostSpecificCategory);
    // Keeps the index inside the two four-element arrays when a category beyond Build is cast in.
    if (last > 3) last = 3;
    for (int i = 0; i <= last; ++i) {
        int result = Compare(mine[i], theirs[i]);
        if (result != 0) return result;
    }
    return 0;
}

bool Version::Equals(const IVersion* other) const {
    return other && _major == other->Major() && _minor == other->Minor() && _patch == other->Patch() &&
           _build == other->Build();
}

// Mixes the same four parts that Equals compares, so equal versions hash alike. The unsigned
// products wrap by design of the type.
std::int32_t Version::GetHashCode() const {
    std::uint32_t h = static_cast<std::uint32_t>(_major);
    h = (h * 397u) ^ static_cast<std::uint32_t>(_minor);
    h = (h * 397u) ^ static_cast<std::uint32_t>(_patch);
    h = (h * 397u) ^ static_cast<std::uint32_t>(_build);
    return static_cast<std::int32_t>(h);
}

// Peels off the largest unit first and keeps the remainder. For 10020030004, major is 1, leaving
// 20030004; minor is 2, leaving 30004; patch is 3 and build 4.
Version Version::FromCode(std::int64_t code) {
    std::int64_t major = code / MAJOR_MULT;
    std::int64_t rest = code - major * MAJOR_MULT;
    std::int64_t minor = rest / MINOR_MULT;
    rest -= minor * MINOR_MULT;
    std::int64_t patch = rest / PATCH_MULT;
    std::int64_t build = rest - patch * PATCH_MULT;
    return Version(static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor), static_cast<std::int32_t>(patch),
                   static_cast<std::int32_t>(build));
}

Version Version::FromBaseString(std::string_view text) {
    std::int32_t parts[4] = {0, 0, 0, 0};
    std::size_t start = 0;
    // "1.2" stops after two parts and gives 1.2.0.0. Empty text or a trailing dot, as in "1.",
    // hands ParsePart an empty piece, which throws. Text after a fourth dot is never parsed.
    for (int i = 0; i < 4; ++i) {
        std::size_t dot = text.find('.', start);
        parts[i] = ParsePart(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return Version(parts[0], parts[1], parts[2], parts[3]);
}

// Always writes all four parts, so FromBaseString restores the same version.
std::string Version::ToBaseString() const {
    return std::to_string(_major) + "." + std::to_string(_minor) + "." + std::to_string(_patch) + "." +
           std::to_string(_build);
}

} // namespace quarnis::Vanto::Core::Versions
