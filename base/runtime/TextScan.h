#pragma once
// A forward-only reader over text for the small hand-written parsers of this library: it never reads
// past the end, so malformed input can only fail, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace base::runtime {

class TextScan {
public:
    explicit TextScan(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Peek(char c) const { return !AtEnd() && _text[_pos] == c; }
    std::size_t Position() const { return _pos; }
    std::string_view Rest() const { return _text.substr(_pos); }

    bool Accept(char c) {
        if (!Peek(c)) return false;
        ++_pos;
        return true;
    }
    bool AcceptAny(std::string_view set, char& which) {
        if (AtEnd() || set.find(_text[_pos]) == std::string_view::npos) return false;
        which = _text[_pos++];
        return true;
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(_text[_pos])) ++_pos;
    }

    // Reads 1..maxDigits decimal digits; fails (consuming nothing) when none is there or more follow.
    bool ReadDigits(std::uint64_t& value, int& digits, int maxDigits) {
        std::size_t p = _pos;
        std::uint64_t v = 0;
        int n = 0;
        while (p < _text.size() && IsDigit(_text[p])) {
            if (++n > maxDigits) return false;
            v = v * 10 + static_cast<std::uint64_t>(_text[p] - '0');
            ++p;
        }
        if (n == 0) return false;
        _pos = p;
        value = v;
        digits = n;
        return true;
    }

    // Exactly `count` digits.
    bool ReadFixedDigits(int count, int& value) {
        if (count < 0 || _text.size() - _pos < static_cast<std::size_t>(count)) return false;
        int v = 0;
        for (int i = 0; i < count; ++i) {
            const char c = _text[_pos + static_cast<std::size_t>(i)];
            if (!IsDigit(c)) return false;
            v = v * 10 + (c - '0');
        }
        _pos += static_cast<std::size_t>(count);
        value = v;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

} // namespace base::runtime
