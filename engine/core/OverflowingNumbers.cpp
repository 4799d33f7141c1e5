/*
 * Scans JSON text once, without building a tree, and swaps each number too large for a double for
 * null. Strings are stepped over, nulls already present are counted, and number tokens go through
 * a range test that tells overflow from underflow. The rewritten text is assembled beside the
 * original, which changes only after the scan ends.
 */
#include "engine/core/OverflowingNumbers.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether a number the reader cannot hold is too large rather than too small (which reads as 0): the
// sign of the power of ten of its first significant digit decides, as the two never meet.
bool IsLarge(std::string_view token) {
    std::size_t k = token.starts_with('-') ? 1 : 0;
    // Power of ten of the first significant digit, before the exponent is added: 123.4 gives 2,
    // 0.05 gives -2.
    long long magnitude = 0;
    bool significant = false;
    for (; k < token.size() && IsDigit(token[k]); ++k) {
        if (significant) {
            ++magnitude;
        } else if (token[k] != '0') {
            significant = true;
        }
    }
    if (k < token.size() && token[k] == '.') {
        for (++k; k < token.size() && IsDigit(token[k]); ++k) {
            if (significant) continue;
            --magnitude;
            if (token[k] != '0') significant = true;
        }
    }
    if (!significant) return false;
    long long exponent = 0;
    if (k < token.size() && (token[k] == 'e' || token[k] == 'E')) {
        ++k;
        const bool negative = k < token.size() && token[k] == '-';
        if (k < token.size() && (token[k] == '-' || token[k] == '+')) ++k;
        for (; k < token.size() && IsDigit(token[k]); ++k) {
            // Stops growing at ten digits, so a very long exponent cannot overflow the sum.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (token[k] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

bool Overflows(std::string_view token) {
    double value = 0;
    const std::from_chars_result read = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars reports the same error for 1e400 and 1e-400; IsLarge gets 400 and -400 for them
    // and so parts the two.
    return read.ec == std::errc::result_out_of_range && IsLarge(token);
}

} // namespace

std::vector<OverflowingNumbers::Found> OverflowingNumbers::Replace(std::string& text) {
    std::vector<Found> found;
    std::string out;        // built only once something is replaced
    std::size_t copied = 0; // text before this is in `out`
    std::size_t nulls = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < n; ++i) {
                if (text[i] == '\\') {
                    // Steps over the escaped character, so an escaped quote does not end the
                    // string.
                    ++i;
                } else if (text[i] == '"') {
                    break;
                }
            }
            ++i;
        } else if (c == 'n' && text.compare(i, 4, "null") == 0) {
            ++nulls;
            i += 4;
        } else if (c == '-' || IsDigit(c)) {
            std::size_t end = i;
            while (end < n && IsNumberChar(text[end])) ++end;
            const std::string_view token(text.data() + i, end - i);
            if (Overflows(token)) {
                out.append(text, copied, i - copied);
                out += "null";
                copied = end;
                // In [null,1e400] the counter is already 1 here, so this entry gets index 1 and a
                // later null would be 2. The token is copied because it views the text that is
                // replaced below.
                found.push_back({nulls++, c == '-', std::string(token)});
            }
            i = end;
        } else {
            ++i;
        }
    }
    if (!found.empty()) {
        out.append(text, copied, std::string::npos);
        text = std::move(out);
    }
    return found;
}

} // namespace engine
